// The week as a table: a column per day (all seven), a row per period up to the
// longest day. Periods beyond a day's count are outside the week.

import type { ReactNode } from "react";
import { slotKey } from "../../../model";
import type { PlacedSlot, WeekLayout } from "../../../app/lessons";

export interface WeekTableProps {
  readonly layout: WeekLayout;
  /** The content of a period inside the week; null leaves it blank. */
  readonly cell: (slot: PlacedSlot) => ReactNode;
  readonly label: string;
}

export function WeekTable({ layout, cell, label }: WeekTableProps) {
  return (
    <table className="week-table" aria-label={label}>
      <thead>
        <tr>
          <th scope="col" className="week-period">
            時限
          </th>
          {layout.days.map((day) => (
            <th key={day.key} scope="col">
              {day.label}
            </th>
          ))}
        </tr>
      </thead>
      <tbody>
        {layout.periods.map((period) => (
          <tr key={period}>
            <th scope="row" className="week-period">
              {period}限
            </th>
            {layout.days.map((day) =>
              period > day.periods ? (
                <td key={day.key} className="week-outside" />
              ) : (
                <td key={day.key}>{cell({ key: slotKey({ day: day.key, period }), day: day.key, period })}</td>
              ),
            )}
          </tr>
        ))}
      </tbody>
    </table>
  );
}
