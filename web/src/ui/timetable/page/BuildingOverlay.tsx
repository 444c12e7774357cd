// Shown while a computation runs: what it is doing by now, how long it has taken, and
// the way to stop it. Escape stops it too.

import { useEffect, useId, useRef, useState } from "react";
import { BUILDING_TICK_MS, buildingMessage, elapsedText } from "../../../app/timetable/buildOverlay";
import type { Building } from "./useTimetableBuild";

export function BuildingOverlay({ building, onCancel }: { building: Building; onCancel: () => void }) {
  const { startedAt, progress } = building;
  const [now, setNow] = useState(() => performance.now());
  const cancelButton = useRef<HTMLButtonElement>(null);
  const titleId = useId();

  useEffect(() => {
    const timer = setInterval(() => setNow(performance.now()), BUILDING_TICK_MS);
    return () => clearInterval(timer);
  }, []);

  useEffect(() => {
    const opener = document.activeElement;
    cancelButton.current?.focus();
    return () => {
      if (opener instanceof HTMLElement && opener.isConnected) opener.focus();
    };
  }, []);

  const elapsed = now - startedAt;
  return (
    <div className="modal-backdrop building-overlay">
      <div
        role="dialog"
        aria-modal="true"
        aria-labelledby={titleId}
        className="modal building-box"
        onKeyDown={(event) => {
          if (event.key === "Escape") onCancel();
          // The one button keeps the focus.
          if (event.key === "Tab") event.preventDefault();
        }}
      >
        <p className="building-wait">少しお待ちください</p>
        <h2 id={titleId} className="modal-title">
          {progress?.title ?? "時間割を組んでいます"}
        </h2>
        <div className="building-progress" aria-hidden="true" />
        <p aria-live="polite">
          {progress?.line}
          {buildingMessage(elapsed)}
        </p>
        <p className="building-elapsed">{elapsedText(elapsed)}</p>
        <p className="note">{progress?.note ?? "やめると、いまの時間割はそのまま残ります。"}</p>
        <div className="modal-buttons">
          <button ref={cancelButton} type="button" className="button" onClick={onCancel}>
            やめる
          </button>
        </div>
      </div>
    </div>
  );
}
