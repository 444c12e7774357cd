// The week as a grid of toggle buttons: one column per day from Monday to Sunday,
// headed by the day letter, one button per period of that day. Pressing a button
// chooses or frees its period. The grid is one stop of the Tab order; the arrow keys
// move between periods and Space or Enter toggles.

import { useRef, useState, type KeyboardEvent } from "react";
import { weekLayout } from "../../app/lessons";
import { hasSlot, stepInWeek, type GridDirection } from "../../app/setup/weekSlots";
import { slotKey, type Settings, type TimeSlot } from "../../model";

interface WeekGridProps {
  settings: Settings;
  selected: readonly TimeSlot[];
  onToggle(slot: TimeSlot): void;
  /** The id of the text that names the grid. */
  labelledBy: string;
}

const DIRECTIONS: Readonly<Record<string, GridDirection>> = {
  ArrowUp: "up",
  ArrowDown: "down",
  ArrowLeft: "left",
  ArrowRight: "right",
};

export function WeekGrid({ settings, selected, onToggle, labelledBy }: WeekGridProps) {
  const { days } = weekLayout(settings);
  const buttons = useRef(new Map<string, HTMLButtonElement>());
  const first = days.find((day) => day.periods > 0);
  const [current, setCurrent] = useState<TimeSlot | null>(null);
  // The remembered button may be gone after the week was shortened: start over then.
  const active =
    current !== null && (days.find((day) => day.key === current.day)?.periods ?? 0) >= current.period
      ? current
      : first && { day: first.key, period: 1 };

  const move = (event: KeyboardEvent, from: TimeSlot) => {
    const direction = DIRECTIONS[event.key];
    if (direction === undefined) return;
    event.preventDefault();
    const to = stepInWeek(days, from, direction);
    setCurrent(to);
    buttons.current.get(slotKey(to))?.focus();
  };

  return (
    <div className="week-grid" role="group" aria-labelledby={labelledBy}>
      {days.map((day) => (
        <div key={day.key} className="week-grid-day">
          <span className="week-grid-head" aria-hidden="true">
            {day.label}
          </span>
          {Array.from({ length: day.periods }, (_, at) => {
            const slot: TimeSlot = { day: day.key, period: at + 1 };
            const key = slotKey(slot);
            const isActive = active !== undefined && active.day === slot.day && active.period === slot.period;
            return (
              <button
                key={key}
                ref={(element) => {
                  if (element) buttons.current.set(key, element);
                  else buttons.current.delete(key);
                }}
                type="button"
                className="week-grid-slot"
                aria-pressed={hasSlot(selected, slot.day, slot.period)}
                aria-label={`${day.label}曜${slot.period}限`}
                tabIndex={isActive ? 0 : -1}
                onFocus={() => setCurrent(slot)}
                onKeyDown={(event) => move(event, slot)}
                onClick={() => onToggle(slot)}
              >
                {slot.period}限
              </button>
            );
          })}
        </div>
      ))}
    </div>
  );
}
