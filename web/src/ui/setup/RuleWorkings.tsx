// "この決まりの働き方": the points that say how a rule of the setup is read when the
// timetable is built.

import { useId, type ReactNode } from "react";
import "./ruleWorkings.css";

export function RuleWorkings({ points }: { points: readonly ReactNode[] }) {
  const titleId = useId();
  return (
    <section className="setup-panel rule-workings" aria-labelledby={titleId}>
      <h2 id={titleId}>この決まりの働き方</h2>
      <ul>
        {points.map((point, at) => (
          <li key={at}>{point}</li>
        ))}
      </ul>
    </section>
  );
}
