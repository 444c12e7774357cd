// The last edit and its undo, while the undo is offered (room edits, subject rules). Never printed.

import { useEffect, useRef } from "react";
import type { RoomEdits } from "../../../app/rooms";
import "./undoBar.css";

export function RoomUndoBar({ edits }: { edits: Pick<RoomEdits, "undoMessage" | "undo"> }) {
  const undoButton = useRef<HTMLButtonElement>(null);

  // An edit can take the focused control away with it (the row of a deleted room,
  // the dialog that deleted it); the focus then lands on the undo instead of nowhere.
  useEffect(() => {
    const focused = document.activeElement;
    if (edits.undoMessage !== null && (focused === null || focused === document.body)) undoButton.current?.focus();
  }, [edits.undoMessage]);

  if (edits.undoMessage === null) return null;
  return (
    <div className="undo-bar no-print">
      <span>{edits.undoMessage}</span>
      <button ref={undoButton} type="button" className="button button-small" onClick={edits.undo}>
        元に戻す
      </button>
    </div>
  );
}
