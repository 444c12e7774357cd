// Dragging a subject between the palette and the program. The drag is kept in the
// screen's state: the browser hands the dragged data to the drop only, not to the
// places passed over, which show whether they take it.

import type { DragEvent } from "react";

export interface SubjectDrag {
  readonly subjectId: string;
  readonly from: "palette" | "program";
}

export function startSubjectDrag(event: DragEvent, drag: SubjectDrag): void {
  // Some browsers start no drag without data on it.
  event.dataTransfer.setData("text/plain", drag.subjectId);
  event.dataTransfer.effectAllowed = drag.from === "palette" ? "copy" : "move";
}
