// A compact multiple choice of teachers for one row of the quick tab: a button showing
// the chosen names that opens the list of all teachers as check boxes. Escape, a press
// outside or the focus leaving closes it.

import { useEffect, useId, useRef, useState } from "react";
import type { Teacher } from "../../../model";
import { CheckList } from "./CheckList";

interface TeacherChoiceProps {
  /** Names the choice: "{subject}の担当教員". */
  label: string;
  teachers: readonly Teacher[];
  chosen: readonly string[];
  onChange(teacherIds: string[]): void;
}

export function TeacherChoice({ label, teachers, chosen, onChange }: TeacherChoiceProps) {
  const [open, setOpen] = useState(false);
  const container = useRef<HTMLDivElement>(null);
  const button = useRef<HTMLButtonElement>(null);
  const panelId = useId();
  const names = chosen.map((id) => teachers.find((teacher) => teacher.id === id)?.name ?? "?");
  const shown = names.length > 0 ? names.join("・") : "担当未設定";

  useEffect(() => {
    if (!open) return;
    const onPointerDown = (event: PointerEvent) => {
      if (!container.current?.contains(event.target as Node)) setOpen(false);
    };
    document.addEventListener("pointerdown", onPointerDown);
    container.current?.querySelector("input")?.focus();
    return () => document.removeEventListener("pointerdown", onPointerDown);
  }, [open]);

  return (
    <div
      ref={container}
      className="teacher-choice"
      onKeyDown={(event) => {
        if (event.key === "Escape" && open) {
          event.preventDefault();
          setOpen(false);
          button.current?.focus();
        }
      }}
      onBlur={(event) => {
        // A press on the panel's own text moves the focus nowhere: only the focus moving
        // to another control closes it (a press outside is caught above).
        const to = event.relatedTarget as Node | null;
        if (open && to !== null && !container.current?.contains(to)) setOpen(false);
      }}
    >
      <button
        ref={button}
        type="button"
        className="teacher-choice-button"
        aria-label={`${label}: ${shown}`}
        aria-expanded={open}
        aria-controls={panelId}
        onClick={() => setOpen(!open)}
      >
        {shown}
      </button>
      <div id={panelId} className="teacher-choice-panel" hidden={!open}>
        {open && (
          <CheckList
            legend={label}
            layout="scroll"
            choices={teachers.map((teacher) => ({ id: teacher.id, label: teacher.name }))}
            chosen={chosen}
            onChange={onChange}
          />
        )}
      </div>
    </div>
  );
}
