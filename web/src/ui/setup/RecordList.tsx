// The panel of registered records beside a setup form: its heading (where the focus
// goes when the last row is deleted), the text shown while there are none, the rows;
// and the form's buttons, "追加" or, while a record is edited, "更新" and "キャンセル".

import type { ReactNode } from "react";

interface RecordListProps {
  id: string;
  title: string;
  /** Shown while there are no records. */
  emptyText: string;
  count: number;
  headingRef(element: HTMLElement | null): void;
  children: ReactNode;
}

export function RecordList({ id, title, emptyText, count, headingRef, children }: RecordListProps) {
  return (
    <section className="setup-panel" aria-labelledby={id}>
      <h2 id={id} tabIndex={-1} ref={headingRef}>
        {title}
      </h2>
      {count === 0 ? <p className="setup-empty">{emptyText}</p> : <ul className="setup-list">{children}</ul>}
    </section>
  );
}

export function EditButtons({ editing, onCancel }: { editing: boolean; onCancel(): void }) {
  return (
    <div className="setup-buttons">
      <button type="submit" className="button button-primary">
        {editing ? "更新" : "追加"}
      </button>
      {editing && (
        <button type="button" className="button" onClick={onCancel}>
          キャンセル
        </button>
      )}
    </div>
  );
}
