// Shown by the timetable page after the setup was started from curriculum tables: what
// was made, and where to go next. Closing it forgets the lines.

import { Link } from "@tanstack/react-router";
import { useState } from "react";
import { clearStartSummary, readStartSummary, windowStorage } from "../../app/curriculum/startSummary";
import { List } from "./AnswerStep";
import "./start.css";

export function CurriculumStartNotice() {
  const [lines, setLines] = useState(() => readStartSummary(windowStorage()));
  if (lines.length === 0) return null;
  return (
    <section className="card start-notice" aria-labelledby="curriculum-start-notice">
      <div className="start-notice-head">
        <h2 id="curriculum-start-notice">教育課程表から準備データを作りました</h2>
        <button
          type="button"
          className="button button-small"
          onClick={() => {
            clearStartSummary(windowStorage());
            setLines([]);
          }}
        >
          この知らせを閉じる
        </button>
      </div>
      <p>
        作った直後は、どの授業も「1コマずつ・クラスごと・教員1人」です。実習の続きコマ、体育の合同、選択の授業のまとめ方は、
        <Link to="/setup/rules">「科目ごとの決まり」</Link>で科目ごとにまとめて決められます。そのあと<Link to="/setup/fixed">「先に決めるコマ」</Link>
        で動かせない授業を決めて、もう一度組みます。
      </p>
      <List lines={lines} />
    </section>
  );
}
