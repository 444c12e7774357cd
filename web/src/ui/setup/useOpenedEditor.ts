// An editor opened from a button of a list: which record it shows ("new" for a new one),
// and the focus back on the button that opened it when it closes.

import { useRef, useState } from "react";

export interface OpenedEditor {
  /** The id of the record edited, "new", or null while closed. */
  readonly editing: string | null;
  open(id: string): void;
  /** Closes and gives the focus back to the opener. */
  close(): void;
  /** Closes without moving the focus (its record was removed; the list places the focus). */
  forget(): void;
}

export function useOpenedEditor(): OpenedEditor {
  const [editing, setEditing] = useState<string | null>(null);
  const opener = useRef<HTMLElement | null>(null);
  return {
    editing,
    open: (id) => {
      opener.current = document.activeElement instanceof HTMLElement ? document.activeElement : null;
      setEditing(id);
    },
    close: () => {
      setEditing(null);
      if (opener.current?.isConnected) opener.current.focus();
    },
    forget: () => setEditing(null),
  };
}
