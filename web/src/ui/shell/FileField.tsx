// A file field with a Japanese button. The browser's own control would say "Choose File":
// it stays for the keyboard, named by the label's text alone, but out of sight behind the
// button; a click anywhere on the label opens it.

import { useId, type Ref } from "react";

interface FileFieldProps {
  label: string;
  button: string;
  accept: string;
  ref?: Ref<HTMLInputElement>;
  /** The id of the line that says what is chosen. */
  describedBy?: string;
  onFile(file: File | undefined): void;
}

export function FileField({ label, button, accept, ref, describedBy, onFile }: FileFieldProps) {
  const labelId = useId();
  return (
    <label className="field">
      <span id={labelId} className="field-label">
        {label}
      </span>
      <input
        ref={ref}
        type="file"
        aria-labelledby={labelId}
        aria-describedby={describedBy}
        className="file-input"
        accept={accept}
        onChange={(event) => onFile(event.target.files?.[0])}
      />
      <span className="button file-button" aria-hidden="true">
        {button}
      </span>
    </label>
  );
}
