// One labelled choice of the rule editor: a select of fixed options with its hint.

import { SetupField } from "../SetupField";

interface ChoiceFieldProps<Value extends string> {
  label: string;
  hint?: string;
  value: Value;
  options: readonly (readonly [Value, string])[];
  disabled?: boolean;
  onChange(value: Value): void;
}

export function ChoiceField<Value extends string>({ label, hint, value, options, disabled = false, onChange }: ChoiceFieldProps<Value>) {
  return (
    <SetupField label={label} hint={hint}>
      {(control) => (
        <select {...control} value={value} disabled={disabled} onChange={(event) => onChange(event.target.value as Value)}>
          {options.map(([option, text]) => (
            <option key={option} value={option}>
              {text}
            </option>
          ))}
        </select>
      )}
    </SetupField>
  );
}
