// The last room edit and its undo, while the undo is offered. Never printed.

import type { RoomEdits } from "../../../app/rooms";

export function RoomUndoBar({ edits }: { edits: RoomEdits }) {
  if (edits.undoMessage === null) return null;
  return (
    <div className="undo-bar no-print">
      <span>{edits.undoMessage}</span>
      <button type="button" className="button button-small" onClick={edits.undo}>
        元に戻す
      </button>
    </div>
  );
}
