// "/setup/pullout": pull-out lessons (取り出し), for which students of several classes are
// gathered in one class at periods when each of their classes is having a lesson they
// may miss. A pull-out is an ordinary lesson of the gathering class with its sources.

import { createLazyRoute, Link } from "@tanstack/react-router";
import { useId } from "react";
import { useCommands } from "../../../app/commands";
import { dropPulloutRule, pulloutRows, removePullout, type PulloutRow } from "../../../app/setup/pulloutList";
import type { PulloutSave } from "../../../app/setup/pulloutForm";
import { useAppDispatch, useAppState } from "../../../app/state/AppStateProvider";
import { SetupStepBar } from "../../progress/SetupStepBar";
import { EmptyState, PageFrame } from "../../shell/PageFrame";
import { RuleWorkings } from "../RuleWorkings";
import { useListFocus } from "../useListFocus";
import { useOpenedEditor } from "../useOpenedEditor";
import { PulloutEditor } from "./PulloutEditor";
import "../setup.css";
import "./pullout.css";

export function PulloutPage() {
  const state = useAppState();
  const dispatch = useAppDispatch();
  const commands = useCommands();
  const titleId = useId();
  const focus = useListFocus();
  const editor = useOpenedEditor();
  const rows = pulloutRows(state);
  const edited = rows.find((row) => row.pullout.id === editor.editing)?.pullout;

  const apply = ({ message, ...payload }: PulloutSave) => {
    dispatch({ type: "applyPullout", payload });
    commands.notify(message);
  };
  const removeWith = async (row: PulloutRow, at: number, whole: boolean) => {
    const confirmed = await commands.confirm(
      whole
        ? {
            title: `取り出し「${row.label}」を、授業ごと消しますか`,
            body: ["授業割り当てから、この授業が消えます。時間割に置いてあるこの授業のコマも消えます。", "クラスと科目は残ります。"],
            confirmLabel: "授業ごと消す",
            danger: true,
          }
        : {
            title: `「${row.label}」を、取り出しでなくしますか`,
            body: ["対象のクラスと抜けてよい科目の決まりだけを外します。", "授業そのものと、時間割のコマは残ります（ふつうの授業になります）。"],
            confirmLabel: "決まりを外す",
          },
    );
    if (!confirmed) return;
    if (editor.editing === row.pullout.id) editor.forget();
    focus.afterRemoving(rows.map((entry) => entry.pullout), at);
    apply((whole ? removePullout : dropPulloutRule)(state, row.pullout, row.label));
  };

  return (
    <PageFrame
      setup
      title="取り出し"
      lead="特別支援学級などに、ふだんは別々のクラスにいる生徒を、ある時間だけ集めて行う授業（取り出し）を決めます。取り出しが無い学校は、入れなくてかまいません。"
    >
      <RuleWorkings
        points={[
          "取り出しの授業を置くコマでは、対象のどのクラスも、そのクラスの「抜けてよい科目」の授業になっていなければなりません。たとえば 1組は数学か国語、3組は数学か英語、のように、クラスごとに決めます。",
          "「必ず守る」決まりです。守れるコマが無ければ、取り出しの授業は置かれず、置けなかった理由が「2 組む」に出ます。破ってまでは置きません。",
          "対象のクラスが、そのコマに授業なし（空き）のときも、守れていないと見ます。",
          "取り出しの授業は、授業割り当ての1つとして入ります。週コマ数・教員・教室はここで、固定は「先に決めるコマ」で、続きコマは「授業割り当て」のくわしい設定で決めます。",
          "読むのは「新しい組み方」だけです。「いままでの組み方」は、この決まりを見ずに組みます。",
        ]}
      />
      {state.classes.length === 0 || state.assignments.length === 0 ? (
        <EmptyState text="まだ学級か授業割り当てがありません。先に、ふだんの授業を入れてください。" links={<Link to="/setup/assignments">授業割り当てへ</Link>} />
      ) : (
        <>
          <section className="setup-panel" aria-labelledby={titleId}>
            <h2 id={titleId} tabIndex={-1} ref={focus.heading}>
              取り出し（{rows.length} 件）
            </h2>
            {rows.length === 0 ? (
              <p className="setup-empty">まだ取り出しがありません。下の「取り出しを作る」から足してください。</p>
            ) : (
              <ul className="setup-list">
                {rows.map((row, at) => (
                  <PulloutItem
                    key={row.pullout.id}
                    row={row}
                    editing={editor.editing === row.pullout.id}
                    focusRef={focus.item(row.pullout.id)}
                    onEdit={() => editor.open(row.pullout.id)}
                    onDropRule={() => void removeWith(row, at, false)}
                    onRemove={() => void removeWith(row, at, true)}
                  />
                ))}
              </ul>
            )}
            <div className="setup-buttons">
              <button type="button" className="button" onClick={() => editor.open("new")}>
                取り出しを作る
              </button>
            </div>
            {(editor.editing === "new" || edited !== undefined) && (
              <PulloutEditor
                key={editor.editing}
                pullout={edited}
                onSave={(save) => {
                  apply(save);
                  editor.close();
                }}
                onCancel={editor.close}
              />
            )}
          </section>
          {rows.length > 0 && (
            <p className="pullout-after">
              取り出しを入れたら、<Link to="/timetable">「2 組む」</Link>
              で組むと、決まりを守るコマにだけ入ります。すでにある時間割は、ここで直しても変わりません。決まったコマに置きたいときは、
              <Link to="/setup/fixed">「先に決めるコマ」</Link>で固定してください。
            </p>
          )}
        </>
      )}
      <SetupStepBar previous="/setup/adjacency" next="/setup/fixed" />
    </PageFrame>
  );
}

interface PulloutItemProps {
  row: PulloutRow;
  editing: boolean;
  focusRef(element: HTMLElement | null): void;
  onEdit(): void;
  onDropRule(): void;
  onRemove(): void;
}

function PulloutItem({ row, editing, focusRef, onEdit, onDropRule, onRemove }: PulloutItemProps) {
  const labelId = useId();
  return (
    <li className={editing ? "setup-row setup-row-marked pullout-item" : "setup-row pullout-item"}>
      <div className="setup-row-main">
        <p className="pullout-title">
          <span className="setup-chip pullout-tag">取り出し</span>
          <strong id={labelId}>{row.label}</strong>・週 {row.pullout.weeklyPeriods} コマ
        </p>
        <p className="pullout-detail">{row.staffing}</p>
        <p className="pullout-detail">{row.sources}</p>
        {row.issues.map((issue, at) => (
          <p key={at} className="pullout-issue">
            {issue}
          </p>
        ))}
        {row.placement !== undefined && (
          <p className={row.placement.broken ? "pullout-issue" : "pullout-detail"}>{row.placement.lines.join("")}</p>
        )}
      </div>
      <div className="pullout-buttons">
        <button ref={focusRef} type="button" className="button button-small" aria-describedby={labelId} aria-pressed={editing} onClick={onEdit}>
          直す
        </button>
        <button type="button" className="button button-small" aria-describedby={labelId} onClick={onDropRule}>
          決まりを外す
        </button>
        <button type="button" className="button button-small button-danger" aria-describedby={labelId} onClick={onRemove}>
          授業ごと消す
        </button>
      </div>
    </li>
  );
}

export const Route = createLazyRoute("/setup/pullout")({ component: PulloutPage });
