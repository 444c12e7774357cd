// The buttons that build: from the fixed lessons only, or keeping the hand-made
// timetable as the starting point.

import type { SolveMode } from "../../../app/solve";

export interface BuildBarProps {
  readonly hasTimetable: boolean;
  readonly building: boolean;
  readonly canBuild: boolean;
  /** The new method is usable: rebuilding from the timetable is offered. */
  readonly canKeep: boolean;
  readonly onBuild: (mode: SolveMode) => void;
}

export function BuildBar({ hasTimetable, building, canBuild, canKeep, onBuild }: BuildBarProps) {
  return (
    <div className="build-bar">
      <div className="build-bar-buttons">
        <button type="button" className="button button-primary button-large" disabled={building || !canBuild} onClick={() => onBuild("fresh")}>
          {building ? "組んでいます…" : hasTimetable ? "もう一度、自動で組む" : "自動で組む"}
        </button>
        {hasTimetable && canKeep && (
          <button type="button" className="button button-large" disabled={building || !canBuild} onClick={() => onBuild("keep")}>
            手で直したところを残して組み直す
          </button>
        )}
      </div>
      {hasTimetable && canKeep && (
        <p className="note">
          「手で直したところを残して組み直す」は、いまの時間割を出発点にして、置けていないコマを置くのに要る分だけを動かします。必ず残したいコマは、固定してください。固定のコマが多いほど、動かす授業が減って計算は速くなります。
        </p>
      )}
    </div>
  );
}
