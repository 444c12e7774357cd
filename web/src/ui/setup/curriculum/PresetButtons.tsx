// "よく使う科目": one button per subject area of the presets, adding the area's subjects
// that are not there yet.

import { useRef, useState } from "react";
import { presetSubjects } from "../../../app/setup/newSubjects";
import { SUBJECT_PRESETS } from "../../../app/setup/subjectPresets";
import type { Subject } from "../../../model";

export function PresetButtons({ subjects, onAdd }: { subjects: readonly Subject[]; onAdd(subjects: Subject[]): void }) {
  const [open, setOpen] = useState(false);
  const toggle = useRef<HTMLButtonElement>(null);
  return (
    <div className="palette-presets">
      <button
        ref={toggle}
        type="button"
        className="palette-presets-toggle"
        aria-expanded={open}
        aria-controls="palette-presets"
        onClick={() => setOpen(!open)}
      >
        よく使う科目 <span aria-hidden="true">{open ? "▲" : "▼"}</span>
      </button>
      {open && (
        <div id="palette-presets" className="palette-preset-list">
          {SUBJECT_PRESETS.map((preset) => {
            const adding = presetSubjects(preset, subjects);
            return (
              <button
                key={preset.category}
                type="button"
                className="button button-small"
                disabled={adding.length === 0}
                onClick={() => {
                  onAdd(adding);
                  // The pressed button is spent (disabled) and would drop the focus.
                  toggle.current?.focus();
                }}
              >
                {preset.category} {adding.length > 0 ? `+${adding.length}` : "追加済み"}
              </button>
            );
          })}
        </div>
      )}
    </div>
  );
}
