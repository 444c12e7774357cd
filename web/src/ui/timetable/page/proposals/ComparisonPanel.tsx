// The options side by side: the measures that differ, those all options share, what
// could not be placed, how far the options lie apart, and the buttons that preview or
// adopt one. The list can still be looked at once the data changed, not adopted.

import { useEffect, useId, useMemo, useRef } from "react";
import type { RecordIndex } from "../../../../app/checks";
import { seconds } from "../../../../app/timetable/buildOverlay";
import { comparisonRows, orderedRows, pairDifferences, scoreWithoutMoves, teacherSummaries, type ComparisonRow } from "../../../../app/timetable/proposals/comparison";
import { MAX_OPTIONS, type BuildOption } from "../../../../app/timetable/proposals/optionList";
import {
  APPEND_BLOCKED_TEXT,
  duplicatesLine,
  lastRunText,
  LIMIT_TEXT,
  pairLine,
  rejectedLine,
  STALE_TEXT,
  unplacedLine,
} from "../../../../app/timetable/proposals/texts";
import type { TimeSlot, TimetableCell } from "../../../../model";
import { Sign } from "../RulePanels";
import { TeacherComparison } from "./TeacherComparison";
import type { Options } from "./useOptions";

export interface ComparisonPanelProps {
  readonly options: Options;
  readonly index: RecordIndex;
  readonly week: readonly TimeSlot[];
  readonly current: readonly TimetableCell[];
  readonly building: boolean;
  readonly canAppend: boolean;
  readonly appendBlocked: boolean;
  readonly canUndo: boolean;
  readonly onAppend: () => void;
  readonly onUndo: () => void;
  /** The option whose preview button takes the focus (after the banner above went away). */
  readonly focusOption: { readonly id: number } | null;
}

export function ComparisonPanel(props: ComparisonPanelProps) {
  const { options: made, index, week, current, building, canAppend, appendBlocked, canUndo, onAppend, onUndo, focusOption } = props;
  const { list, stale, previewId } = made;
  const { options } = list;
  const headingId = useId();
  const rows = useMemo(() => comparisonRows(options, teacherSummaries(index, options), current), [options, index, current]);
  const { differing, same } = orderedRows(rows);
  const unfinished = options.filter((option) => option.report.unplacedPeriods > 0);
  const atLimit = options.length >= MAX_OPTIONS;
  const previewButtons = useRef(new Map<number, HTMLButtonElement>());
  useEffect(() => {
    if (focusOption !== null) previewButtons.current.get(focusOption.id)?.focus();
  }, [focusOption]);

  return (
    <section className="card comparison-panel" aria-labelledby={headingId}>
      <h2 id={headingId}>案を見比べる（{options.length} 個）</h2>
      {stale && (
        <p className="warning" role="status">
          {STALE_TEXT}
        </p>
      )}
      {options.length === 0 ? (
        <p>並べられる案が、まだありません。</p>
      ) : (
        <>
          <p>どの数も、小さいほどよい数です。</p>
          <p className="note">
            案の中でいちばん小さい数に「◎ 最小」を付けています（同じ数で並んだときは両方に付けます）。案のあいだで数が違う項目だけを表に出し、どの案も同じ数の項目は、表の下にまとめています。「下見する」を押すと、その案の時間割が下の表に出ます。採るまで、いまの時間割は変わりません。
          </p>
          <div className="option-scroll" role="region" aria-label="案の比べの表（横に送れます）" tabIndex={0}>
            <table className="option-table">
              <thead>
                <tr>
                  <th scope="col">項目（小さいほどよい）</th>
                  {options.map((option) => (
                    <th key={option.id} scope="col">
                      <span className="option-name">案{option.id}</span>
                      <span className="option-note">{option.note}</span>
                      <OptionBadges option={option} isCurrent={made.isCurrent(option)} previewed={option.id === previewId} />
                    </th>
                  ))}
                </tr>
              </thead>
              <tbody>
                {differing.map((row) => (
                  <MeasureRow key={row.key} row={row} />
                ))}
                <tr className="option-reference">
                  <th scope="row">
                    点数（参考）
                    <span className="option-row-note">
                      数えた項目に、こちらで決めた重みを掛けて足した数（いまの時間割から動かした分は入れない）。重みを変えれば順位も変わるので、印は付けていません
                    </span>
                  </th>
                  {options.map((option) => (
                    <td key={option.id}>{scoreWithoutMoves(option)}</td>
                  ))}
                </tr>
                <tr className="option-reference">
                  <th scope="row">計算の時間</th>
                  {options.map((option) => (
                    <td key={option.id}>{seconds(option.ms)} 秒</td>
                  ))}
                </tr>
              </tbody>
              <tfoot>
                <tr>
                  <th scope="row">えらぶ</th>
                  {options.map((option) => {
                    const previewed = option.id === previewId;
                    const isCurrent = made.isCurrent(option);
                    const previewText = previewed ? "下見をやめる" : "下見する";
                    const adoptText = isCurrent ? "採用中" : "この案を採る";
                    return (
                      <td key={option.id}>
                        <div className="option-buttons">
                          <button
                            ref={(button) => {
                              if (button === null) previewButtons.current.delete(option.id);
                              else previewButtons.current.set(option.id, button);
                            }}
                            type="button"
                            className="button"
                            aria-pressed={previewed}
                            aria-label={`${previewText}（案${option.id}）`}
                            disabled={stale}
                            onClick={() => made.togglePreview(option.id)}
                          >
                            {previewText}
                          </button>
                          <button
                            type="button"
                            className="button button-primary"
                            aria-label={`${adoptText}（案${option.id}）`}
                            disabled={isCurrent || stale || building}
                            onClick={() => made.adopt(option)}
                          >
                            {adoptText}
                          </button>
                        </div>
                      </td>
                    );
                  })}
                </tr>
              </tfoot>
            </table>
          </div>
          {differing.length === 0 && options.length >= 2 && <p>数えた項目は、どの案も同じ数でした。下見で中身を見比べてください。</p>}
          {same.length > 0 && (
            <details>
              <summary>どの案も同じ数の項目（{same.length} 個）</summary>
              <ul>
                {same.map((row) => (
                  <li key={row.key}>
                    {row.label}: {withUnit(row.values[0]!, row.unit)}
                    {row.key === "unplaced" && row.values[0]! > 0 && "（どの案も、時間割が完成していません）"}
                  </li>
                ))}
              </ul>
            </details>
          )}
          {unfinished.length > 0 && (
            <>
              <h3>置けなかったコマのある案</h3>
              <ul>
                {unfinished.map((option) => (
                  <li key={option.id}>
                    {unplacedLine(option.id, option.report.unplacedPeriods, option.report.unplaced, option.report.pullout?.reasons ?? [])}
                  </li>
                ))}
              </ul>
            </>
          )}
          {options.length >= 2 && (
            <>
              <h3>案どうしの違い（場所が違うコマの数）</h3>
              <ul className="option-pairs">
                {pairDifferences(options).map((pair) => (
                  <li key={`${pair.a}-${pair.b}`}>{pairLine(pair.a, pair.b, pair.difference)}</li>
                ))}
              </ul>
            </>
          )}
        </>
      )}
      {list.duplicates.length > 0 && <p>{duplicatesLine(list.duplicates)}</p>}
      {list.rejected.length > 0 && (
        <>
          <h3>検査を通らなかったので、並べなかった案（{list.rejected.length} 個）</h3>
          <ul>
            {list.rejected.map((entry, at) => (
              <li key={at}>{rejectedLine(entry)}</li>
            ))}
          </ul>
        </>
      )}
      {options.length > 0 && !stale && <TeacherComparison index={index} week={week} current={current} options={options} />}
      <div className="panel-buttons">
        <button type="button" className="button" disabled={!canAppend} onClick={onAppend}>
          もう1つ作る
        </button>
        {canUndo && (
          <button type="button" className="button" onClick={onUndo}>
            採る前の時間割に戻す
          </button>
        )}
        <button type="button" className="button" disabled={building} onClick={() => void made.clear()}>
          案をすべて消す
        </button>
      </div>
      {atLimit && <p className="note">{LIMIT_TEXT}</p>}
      {appendBlocked && <p className="note">{APPEND_BLOCKED_TEXT}</p>}
      {made.lastRunMs !== null && <p className="note">{lastRunText(made.lastRunMs)}</p>}
      <p className="note">採らなかった案は、このページを離れるまで残ります（保存されるのは、採った時間割だけです）。</p>
    </section>
  );
}

function withUnit(value: number, unit: string | null): string {
  return unit === null ? String(value) : `${value} ${unit}`;
}

function OptionBadges({ option, isCurrent, previewed }: { option: BuildOption; isCurrent: boolean; previewed: boolean }) {
  const badges = [
    ...(isCurrent ? ["いまの時間割と同じ"] : []),
    ...(option.report.unplacedPeriods > 0 ? ["置けなかったコマあり"] : []),
    ...(previewed ? ["下見中"] : []),
  ];
  if (badges.length === 0) return null;
  return (
    <span className="option-badges">
      {badges.map((badge) => (
        <span key={badge} className="badge">
          {badge}
        </span>
      ))}
    </span>
  );
}

function MeasureRow({ row }: { row: ComparisonRow }) {
  return (
    <tr>
      <th scope="row">
        {row.label}
        {row.note !== null && <span className="option-row-note">{row.note}</span>}
      </th>
      {row.values.map((value, at) => (
        <td key={at} className={row.smallest[at] ? "option-smallest" : undefined}>
          {row.key === "unplaced" && value > 0 && (
            <Sign ok={false} />
          )}
          {withUnit(value, row.unit)}
          {row.key === "unplaced" && value > 0 && <span className="option-unfinished">未完成</span>}
          {row.smallest[at] && <span className="option-mark">◎ 最小</span>}
        </td>
      ))}
    </tr>
  );
}
