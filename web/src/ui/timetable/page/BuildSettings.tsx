// "組み方の設定": the method, the two settings only the older method reads, and
// emptying the timetable.

import { Link } from "@tanstack/react-router";
import { useId } from "react";
import { useCommands } from "../../../app/commands";
import { useAppDispatch, useAppState } from "../../../app/state/AppStateProvider";
import type { BuildMethod, SolverAvailability } from "../../../app/timetable/buildMethod";
import { EMPTY_TIMETABLE_NOTICE, EMPTY_TIMETABLE_REQUEST } from "../../../app/timetable/bulkFixing";
import { consecutiveLimitText } from "../../../app/timetable/methodNotes";
import { SOLVER_NOT_LOADED } from "../../../app/timetable/texts";

export interface BuildSettingsProps {
  readonly method: BuildMethod;
  readonly availability: SolverAvailability;
  readonly building: boolean;
  readonly onMethod: (method: BuildMethod) => void;
  readonly onEmptied: () => void;
}

export function BuildSettings({ method, availability, building, onMethod, onEmptied }: BuildSettingsProps) {
  const state = useAppState();
  const dispatch = useAppDispatch();
  const { confirm, notify } = useCommands();
  const name = useId();
  const solverMissing = availability === "no";
  const chosen: BuildMethod = solverMissing ? "old" : method;

  async function empty() {
    if (!(await confirm(EMPTY_TIMETABLE_REQUEST))) return;
    dispatch({ type: "setTimetable", payload: [] });
    onEmptied();
    notify(EMPTY_TIMETABLE_NOTICE);
  }

  return (
    <details className="card build-settings">
      <summary>組み方の設定</summary>
      <fieldset className="build-method">
        <legend>組み方</legend>
        <label>
          <input type="radio" name={name} checked={chosen === "new"} disabled={solverMissing} onChange={() => onMethod("new")} />
          新しい組み方（続きコマ・複数の教室・同時に動かす授業に対応。置けなかった理由も出ます）
        </label>
        <label>
          <input type="radio" name={name} checked={chosen === "old"} onChange={() => onMethod("old")} />
          いままでの組み方
        </label>
      </fieldset>
      {solverMissing && <p className="warning">{SOLVER_NOT_LOADED.settings}</p>}
      <p className="note">
        下の2つの設定（均等に散らす・続けてよいコマ数）は、いままでの組み方だけが読みます。新しい組み方は、同じ科目を同じ日に重ねないこと、クラスの空きコマを作らないこと、教員の1日のコマ数をならすことを、点数にして下げます。
      </p>
      <label className="checkbox-line">
        <input
          type="checkbox"
          checked={state.settings.generationOptions.balanceWeeklyLoad}
          onChange={(event) => dispatch({ type: "updateSettings", payload: { generationOptions: { balanceWeeklyLoad: event.target.checked } } })}
        />
        授業を、週の中でできるだけ均等に散らす
      </label>
      <p>
        同じ授業を続けてよいコマ数: {consecutiveLimitText(state.teachers)}（教員ごとに決めます。<Link to="/setup/teachers">教員の画面で変える</Link>）
      </p>
      <button type="button" className="button button-danger" disabled={building || state.timetable.length === 0} onClick={() => void empty()}>
        時間割を空にする
      </button>
    </details>
  );
}
