// A field for a whole number within a range. It keeps the text as typed, so that the
// screen can read it by its own rule when the field is left (and say why it cannot);
// the arrow keys step through the range as in a spin button.

import type { InputHTMLAttributes, KeyboardEvent, Ref } from "react";
import { readCount, type CountRange } from "../../app/setup/countEntry";
import { SetupField } from "./SetupField";
import type { CountDraft } from "./useCountDraft";

interface CountInputProps extends Omit<InputHTMLAttributes<HTMLInputElement>, "type" | "value" | "onChange"> {
  ref?: Ref<HTMLInputElement>;
  text: string;
  onText(text: string): void;
  range: CountRange;
}

export function CountInput({ text, onText, range, onKeyDown, className, ...rest }: CountInputProps) {
  const reading = readCount(text, range);
  const value = "value" in reading ? reading.value : undefined;
  const step = (event: KeyboardEvent<HTMLInputElement>) => {
    onKeyDown?.(event);
    if (event.defaultPrevented || value === undefined) return;
    const by = event.key === "ArrowUp" ? 1 : event.key === "ArrowDown" ? -1 : 0;
    if (by === 0) return;
    event.preventDefault();
    // Stepping starts from what the text reads as, so "" steps from the blank value.
    onText(String(Math.min(range.max, Math.max(range.min, value + by))));
  };
  return (
    <input
      {...rest}
      type="text"
      inputMode="numeric"
      role="spinbutton"
      autoComplete="off"
      className={`setup-count ${className ?? ""}`}
      aria-valuemin={range.min}
      aria-valuemax={Number.isFinite(range.max) ? range.max : undefined}
      aria-valuenow={value}
      value={text}
      onChange={(event) => onText(event.target.value)}
      onKeyDown={step}
    />
  );
}

/** A labelled number field bound to its draft, settled when the field is left. */
export function CountField({ label, draft }: { label: string; draft: CountDraft }) {
  return (
    <SetupField label={label} error={draft.error}>
      {(control) => (
        <CountInput {...control} ref={draft.ref} text={draft.text} onText={draft.setText} range={draft.range} onBlur={draft.settle} />
      )}
    </SetupField>
  );
}
