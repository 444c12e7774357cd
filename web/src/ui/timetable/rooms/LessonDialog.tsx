// The rooms of the lessons of one period (or of one lesson) in a dialog; changing
// them closes it.

import type { RoomEdits } from "../../../app/rooms";
import { Modal } from "../../shell/Modal";
import type { Assignment } from "../../../model";
import { RoomEditor } from "./RoomEditor";

export interface LessonDialogProps {
  readonly title: string;
  readonly note?: string;
  readonly lessons: readonly Assignment[];
  readonly apply: RoomEdits["apply"];
  readonly onClose: () => void;
}

export function LessonDialog({ title, note, lessons, apply, onClose }: LessonDialogProps) {
  return (
    <Modal title={title} onCancel={onClose} className="room-dialog">
      <button type="button" className="button button-small modal-close" onClick={onClose}>
        閉じる
      </button>
      {note && <p className="warning">{note}</p>}
      {lessons.map((lesson) => (
        <RoomEditor
          key={lesson.id}
          assignment={lesson}
          apply={(edit, message) => {
            apply(edit, message);
            onClose();
          }}
        />
      ))}
    </Modal>
  );
}
