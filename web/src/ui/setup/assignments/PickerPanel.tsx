// The left panel of a tab: one button per class or teacher; the chosen one is pressed.

import { useId } from "react";
import { useAppState } from "../../../app/state/AppStateProvider";
import type { GradeClass } from "../../../model";

interface PickerPanelProps {
  title: string;
  items: readonly { readonly id: string; readonly label: string }[];
  selected: string | undefined;
  onSelect(id: string): void;
  /** Short labels (class labels) side by side. */
  compact?: boolean;
}

export function PickerPanel({ title, items, selected, onSelect, compact = false }: PickerPanelProps) {
  const titleId = useId();
  return (
    <section className="setup-panel picker" aria-labelledby={titleId}>
      <h2 id={titleId}>{title}</h2>
      <ul className={`picker-list ${compact ? "picker-list-compact" : ""}`}>
        {items.map((item) => (
          <li key={item.id}>
            <button type="button" className="picker-item" aria-pressed={item.id === selected} onClick={() => onSelect(item.id)}>
              {item.label}
            </button>
          </li>
        ))}
      </ul>
    </section>
  );
}

/** The tabs that show one class at a time: the class shown and how another is chosen. */
export interface ClassChoiceProps {
  selectedClass: GradeClass;
  onSelectClass(id: string): void;
}

export function ClassPicker({ selectedClass, onSelectClass }: ClassChoiceProps) {
  const { classes } = useAppState();
  return (
    <PickerPanel
      title="学級"
      compact
      items={classes.map((entry) => ({ id: entry.id, label: entry.label }))}
      selected={selectedClass.id}
      onSelect={onSelectClass}
    />
  );
}
