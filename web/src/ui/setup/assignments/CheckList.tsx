// A labelled group of check boxes, one per choice, for the editor's multiple choices
// (classes, teachers, extra rooms, link partners).

import { useId, type ReactNode } from "react";

export interface Choice {
  readonly id: string;
  readonly label: string;
}

interface CheckListProps {
  legend: ReactNode;
  hint?: ReactNode;
  choices: readonly Choice[];
  chosen: readonly string[];
  /** The new choice, in the order of the choices. */
  onChange(chosen: string[]): void;
  disabled?: boolean;
  /** Shown instead of the boxes when there is no choice. */
  empty?: ReactNode;
  /** "columns": short labels side by side; "scroll": a long list in a box of its own. */
  layout?: "columns" | "scroll";
}

export function CheckList({ legend, hint, choices, chosen, onChange, disabled = false, empty, layout = "columns" }: CheckListProps) {
  const hintId = useId();
  return (
    <fieldset className="setup-fieldset check-list" aria-describedby={hint === undefined ? undefined : hintId}>
      <legend>{legend}</legend>
      {hint !== undefined && (
        <p id={hintId} className="setup-field-hint">
          {hint}
        </p>
      )}
      {choices.length === 0 && empty !== undefined ? (
        <p className="setup-empty">{empty}</p>
      ) : (
        <div className={`check-list-items check-list-${layout}`}>
          {choices.map((choice) => (
            <label key={choice.id}>
              <input
                type="checkbox"
                checked={chosen.includes(choice.id)}
                disabled={disabled}
                onChange={(event) => onChange(toggled(choices, chosen, choice.id, event.target.checked))}
              />
              {choice.label}
            </label>
          ))}
        </div>
      )}
    </fieldset>
  );
}

/**
 * The chosen ids with one added or taken out, in the order of the choices; ids that are
 * no longer offered (a deleted record) stay in front, so nothing is dropped unasked.
 */
function toggled(choices: readonly Choice[], chosen: readonly string[], id: string, checked: boolean): string[] {
  const now = new Set(chosen);
  if (checked) now.add(id);
  else now.delete(id);
  const offered = new Set(choices.map((choice) => choice.id));
  return [...chosen.filter((other) => !offered.has(other) && now.has(other)), ...choices.filter((choice) => now.has(choice.id)).map((choice) => choice.id)];
}
