// Panel "科目のグループ": the groups with what they hold, their editor, and deleting a
// group together with the rules that use it (after asking when there are such rules).

import { useId } from "react";
import { groupSubjects } from "../../../app/checks";
import { useCommands } from "../../../app/commands";
import { deleteGroup, groupContents, groupName, rulesUsing } from "../../../app/setup/subjectGroups";
import { useAppState } from "../../../app/state/AppStateProvider";
import type { SubjectGroup } from "../../../model";
import { useListFocus } from "../useListFocus";
import { useOpenedEditor } from "../useOpenedEditor";
import type { ApplyRules } from "./AdjacencyPage";
import { GroupEditor } from "./GroupEditor";

export function GroupPanel({ onApply }: { onApply: ApplyRules }) {
  const state = useAppState();
  const commands = useCommands();
  const titleId = useId();
  const focus = useListFocus();
  const editor = useOpenedEditor();
  const groups = state.settings.subjectGroups ?? [];
  const edited = groups.find((group) => group.id === editor.editing);
  const remove = async (group: SubjectGroup, at: number) => {
    const name = groupName(group);
    const using = rulesUsing(state.settings, group.id).length;
    if (
      using > 0 &&
      !(await commands.confirm({
        title: `グループ「${name}」を消しますか`,
        body: [`このグループを使っている決まり ${using} 件も、一緒に消えます。`, "時間割は変わりません。"],
        confirmLabel: "グループと決まりを消す",
        danger: true,
      }))
    ) {
      return;
    }
    if (editor.editing === group.id) editor.forget();
    focus.afterRemoving(groups, at);
    onApply(deleteGroup(state.settings, group.id), `グループ「${name}」を消しました。`);
  };

  return (
    <section className="setup-panel" aria-labelledby={titleId}>
      <h2 id={titleId} tabIndex={-1} ref={focus.heading}>
        科目のグループ（{groups.length} 件）
      </h2>
      <p className="setup-field-hint">決まりで使う、科目のまとまりです。教科まるごとを入れると、あとからその教科に足した科目も入ります。</p>
      {groups.length > 0 && (
        <ul className="setup-list rule-list">
          {groups.map((group, at) => {
            const nameId = `${titleId}-${group.id}`;
            return (
              <li key={group.id} className="setup-row">
                <div className="setup-row-main">
                  <p id={nameId} className="rule-text">
                    <strong>{groupName(group)}</strong>（{groupSubjects(state, group).size} 科目）
                  </p>
                  <p className="rule-groups">{groupContents(state, group)}</p>
                </div>
                <button type="button" className="button button-small" aria-describedby={nameId} onClick={() => editor.open(group.id)}>
                  直す
                </button>
                <button ref={focus.item(group.id)} type="button" className="button button-small" aria-describedby={nameId} onClick={() => void remove(group, at)}>
                  消す
                </button>
              </li>
            );
          })}
        </ul>
      )}
      <div className="setup-buttons">
        <button type="button" className="button" onClick={() => editor.open("new")}>
          グループを作る
        </button>
      </div>
      {(editor.editing === "new" || edited !== undefined) && (
        <GroupEditor
          key={editor.editing}
          group={edited}
          onSave={(subjectGroups, message) => {
            onApply({ subjectGroups, adjacencyRules: state.settings.adjacencyRules ?? [] }, message);
            editor.close();
          }}
          onCancel={editor.close}
        />
      )}
    </section>
  );
}
