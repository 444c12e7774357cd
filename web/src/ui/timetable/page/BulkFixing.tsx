// "まとめて固定する": fix every placed period of one subject, or unfix everything.

import { useId, useState } from "react";
import { useCommands } from "../../../app/commands";
import { useAppState } from "../../../app/state/AppStateProvider";
import { planSubjectFix, subjectsInUse, UNFIX_ALL_NOTICE, unfixAllRequest, withoutAnyFixedSlot } from "../../../app/timetable/bulkFixing";
import { useKeptTimetable } from "./useKeptTimetable";

export function BulkFixing({ building, fixedCount }: { building: boolean; fixedCount: number }) {
  const state = useAppState();
  const keepTimetable = useKeptTimetable();
  const { confirm, notify } = useCommands();
  const [subjectId, setSubjectId] = useState("");
  const selectId = useId();
  const subjects = subjectsInUse(state);
  const subject = subjects.find((entry) => entry.id === subjectId);
  const hasTimetable = state.timetable.length > 0;

  async function fixSubject() {
    if (subject === undefined) return;
    const plan = planSubjectFix(state, subject);
    if (plan.kind === "fix") {
      if (!(await confirm(plan.request))) return;
      keepTimetable(plan.assignments);
    }
    notify(plan.notice);
  }

  async function unfixAll() {
    if (!(await confirm(unfixAllRequest(fixedCount)))) return;
    keepTimetable(withoutAnyFixedSlot(state.assignments));
    notify(UNFIX_ALL_NOTICE);
  }

  return (
    <details className="card bulk-fixing">
      <summary>まとめて固定する</summary>
      <p className="note">
        組んだあとで「ここは決まり」という科目を固定しておくと、もう一度自動で組んだときに、そのコマは動かず、残りだけが組み直されます。
      </p>
      <div className="bulk-fixing-row">
        <label htmlFor={selectId}>科目</label>
        <select id={selectId} value={subjectId} onChange={(event) => setSubjectId(event.target.value)}>
          <option value="">選んでください</option>
          {subjects.map((entry) => (
            <option key={entry.id} value={entry.id}>
              {entry.name}
            </option>
          ))}
        </select>
        <button type="button" className="button" disabled={building || !hasTimetable || subject === undefined} onClick={() => void fixSubject()}>
          いま置かれている、この科目のコマをすべて固定する
        </button>
      </div>
      {!hasTimetable && <p className="note">まだ時間割がありません。組んだあとで使えます。</p>}
      <button type="button" className="button" disabled={building || fixedCount === 0} onClick={() => void unfixAll()}>
        すべての固定を外す
      </button>
    </details>
  );
}
