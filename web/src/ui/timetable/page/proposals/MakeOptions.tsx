// The controls that make a run of options: how many, from scratch or from the current
// timetable, and how much of it may move.

import { useId, useState } from "react";
import type { SolveMode } from "../../../../app/solve";
import { MOVEMENT_AMOUNTS, OPTION_COUNTS, type MovementAmount, type OptionCount } from "../../../../app/timetable/proposals/optionList";
import { makeButtonText } from "../../../../app/timetable/proposals/texts";

export interface MakeOptionsProps {
  readonly hasTimetable: boolean;
  readonly building: boolean;
  readonly onMake: (mode: SolveMode, count: number, amount: MovementAmount) => void;
}

export function MakeOptions({ hasTimetable, building, onMake }: MakeOptionsProps) {
  const [count, setCount] = useState<OptionCount>(3);
  const [amount, setAmount] = useState<MovementAmount>("needed");
  const countId = useId();
  const headingId = useId();
  return (
    <section className="card make-options" aria-labelledby={headingId}>
      <h2 id={headingId}>案をいくつか作って、見比べて選ぶ</h2>
      <div className="make-options-row">
        <label htmlFor={countId}>作る数</label>
        <select id={countId} value={count} disabled={building} onChange={(event) => setCount(Number(event.target.value) as OptionCount)}>
          {OPTION_COUNTS.map((choice) => (
            <option key={choice} value={choice}>
              {choice}つ
            </option>
          ))}
        </select>
        <button type="button" className="button button-primary" disabled={building} onClick={() => onMake("fresh", count, amount)}>
          {makeButtonText(count, "fresh")}
        </button>
      </div>
      {hasTimetable && (
        <>
          <fieldset className="make-options-amount" disabled={building}>
            <legend>いまの時間割から動かしてよい度合い</legend>
            {(Object.keys(MOVEMENT_AMOUNTS) as MovementAmount[]).map((key) => (
              <label key={key} className="checkbox-line">
                <input type="radio" name={`${headingId}-amount`} value={key} checked={amount === key} onChange={() => setAmount(key)} />
                {MOVEMENT_AMOUNTS[key].label}
              </label>
            ))}
          </fieldset>
          <button type="button" className="button" disabled={building} onClick={() => onMake("keep", count, amount)}>
            {makeButtonText(count, "keep")}
          </button>
        </>
      )}
      <p className="note">
        作った案は、採るまで時間割を変えません。「はじめから組む」は、固定のコマだけを残して、案ごとに違う置き方を探します。
      </p>
      {hasTimetable && (
        <p className="note">
          「手で直したところを残す」は、いまの時間割を出発点にします。「置くのに要る分だけ」は、置けていないコマを置くための分しか動かさないので、全部置けている時間割では案がどれも同じになります。時間割を整えたいときは「少しだけ」「中くらい」「多め」を選びます（固定のコマは、どれでも動きません）。
        </p>
      )}
    </section>
  );
}
