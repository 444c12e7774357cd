// Panel "固定の様子": every fixed slot in a table per class or per teacher. Each fixed
// lesson is a button that takes that fixed slot away.

import { useId, useState } from "react";
import type { RecordIndex } from "../../../app/checks";
import type { FixedSlotProblem } from "../../../app/setup/fixedSlotCheck";
import { removeFixedSlot, type FixedSlotEdit } from "../../../app/setup/fixedSlotEdits";
import { fixedOverview, type OverviewEntry, type OverviewView } from "../../../app/setup/fixedSlotViews";
import { dayLabel, slotKey, slotLabel } from "../../../model";
import { useListFocus } from "../useListFocus";

interface FixedOverviewPanelProps {
  index: RecordIndex;
  problems: readonly FixedSlotProblem[];
  hasFixed: boolean;
  onApply(edit: FixedSlotEdit): void;
}

const VIEWS: readonly { key: OverviewView; label: string }[] = [
  { key: "class", label: "クラス別" },
  { key: "teacher", label: "教員別" },
];

export function FixedOverviewPanel({ index, problems, hasFixed, onApply }: FixedOverviewPanelProps) {
  const titleId = useId();
  const [view, setView] = useState<OverviewView>("class");
  const focus = useListFocus();
  const overview = fixedOverview(index, view, problems);
  // Every name of the table in reading order, so that the focus can follow a removed one.
  const entries = overview.rows.flatMap((row) =>
    overview.columns.flatMap((slot) => (row.cells.get(slotKey(slot)) ?? []).map((entry) => ({ id: `${row.id}|${entry.assignmentId}|${slotKey(slot)}`, entry }))),
  );
  const remove = (id: string, entry: OverviewEntry) => {
    focus.afterRemoving(entries, entries.findIndex((other) => other.id === id));
    onApply(removeFixedSlot(index.store, entry.assignmentId, entry.slot));
  };

  return (
    <section className="setup-panel fixed-overview" aria-labelledby={titleId}>
      <div className="fixed-overview-head">
        <h2 id={titleId} tabIndex={-1} ref={focus.heading}>
          固定の様子
        </h2>
        <div className="fixed-views" role="group" aria-label="表の分け方">
          {VIEWS.map((choice) => (
            <button key={choice.key} type="button" className="button button-small" aria-pressed={view === choice.key} onClick={() => setView(choice.key)}>
              {choice.label}
            </button>
          ))}
        </div>
      </div>
      {!hasFixed ? (
        <p className="setup-empty">まだ固定のコマはありません。「1. 授業を選ぶ」で授業を選んで、コマを押してください。</p>
      ) : (
        <>
          <p className="setup-field-hint">
            固定してあるコマに、科目の名前を出しています。名前を押すと、その固定を外します。
            {view === "teacher" && "固定のある教員だけを出しています。"}
            三角の印は、注意のあるコマです。
          </p>
          <div className="fixed-overview-scroll">
            <table className="fixed-overview-table" aria-labelledby={titleId}>
              <thead>
                <tr>
                  <th scope="col">{view === "class" ? "クラス" : "教員"}</th>
                  {overview.columns.map((slot) => (
                    <th key={slotKey(slot)} scope="col">
                      {dayLabel(slot.day)}
                      {slot.period}
                    </th>
                  ))}
                </tr>
              </thead>
              <tbody>
                {overview.rows.map((row) => (
                  <tr key={row.id}>
                    <th scope="row">{row.label}</th>
                    {overview.columns.map((slot) => (
                      <td key={slotKey(slot)}>
                        {(row.cells.get(slotKey(slot)) ?? []).map((entry) => {
                          const id = `${row.id}|${entry.assignmentId}|${slotKey(slot)}`;
                          return (
                            <button
                              key={entry.assignmentId}
                              ref={focus.item(id)}
                              type="button"
                              className={entry.warning ? "fixed-entry fixed-entry-warning" : "fixed-entry"}
                              title={entry.title}
                              aria-label={`${slotLabel(slot)} ${entry.title}${entry.warning ? "（注意）" : ""}`}
                              onClick={() => remove(id, entry)}
                            >
                              {entry.warning && <span aria-hidden="true">▲</span>}
                              {entry.text}
                            </button>
                          );
                        })}
                      </td>
                    ))}
                  </tr>
                ))}
              </tbody>
            </table>
          </div>
        </>
      )}
    </section>
  );
}
