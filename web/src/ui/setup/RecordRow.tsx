// One registered record of a setup list: the record itself as a button that loads it
// into the form (pressed while it is being edited), and its "削除" button.

import type { ReactNode, Ref } from "react";

interface RecordRowProps {
  /** The record's name, in bold; also names its delete button. */
  title: string;
  details: ReactNode;
  editing: boolean;
  onEdit(): void;
  onDelete(): void;
  /** The delete button, for the list's focus after a deletion. */
  deleteRef?: Ref<HTMLButtonElement>;
}

export function RecordRow({ title, details, editing, onEdit, onDelete, deleteRef }: RecordRowProps) {
  return (
    <li className={`setup-row ${editing ? "setup-row-marked" : ""}`}>
      <button type="button" className="setup-row-main setup-row-button" aria-pressed={editing} onClick={onEdit}>
        <span className="setup-row-title">{title}</span>
        <span className="setup-row-detail">{details}</span>
      </button>
      <button ref={deleteRef} type="button" className="button button-small" aria-label={`${title}を削除`} onClick={onDelete}>
        削除
      </button>
    </li>
  );
}
