// One labelled field of a setup form: the label, the control, a hint and the message
// that says why the entry cannot be taken. The control receives the ids that tie them
// together, so that a screen reader reads the hint and the message with the field.

import { useId, type ReactNode } from "react";

export interface FieldControl {
  readonly id: string;
  readonly "aria-describedby"?: string;
  readonly "aria-invalid"?: true;
}

interface SetupFieldProps {
  label: ReactNode;
  hint?: ReactNode;
  error?: string;
  children(control: FieldControl): ReactNode;
}

export function SetupField({ label, hint, error, children }: SetupFieldProps) {
  const id = useId();
  const hintId = `${id}-hint`;
  const errorId = `${id}-error`;
  const describedBy = [hint !== undefined && hintId, error !== undefined && errorId].filter(Boolean).join(" ");
  return (
    <div className="setup-field">
      <label htmlFor={id}>{label}</label>
      {children({
        id,
        ...(describedBy !== "" && { "aria-describedby": describedBy }),
        ...(error !== undefined && { "aria-invalid": true }),
      })}
      {hint !== undefined && (
        <p id={hintId} className="setup-field-hint">
          {hint}
        </p>
      )}
      {error !== undefined && <FieldError id={errorId} text={error} />}
    </div>
  );
}

/** Why an entry was not taken, read out when it appears. */
export function FieldError({ id, text }: { id?: string; text: string }) {
  return (
    <p id={id} className="setup-field-error" role="alert">
      {text}
    </p>
  );
}
