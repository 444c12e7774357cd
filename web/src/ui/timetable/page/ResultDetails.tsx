// The details of the last result of the new method: what the checks before and after
// said, and the score by item.

import { resultDetailsOpen, resultSummary } from "../../../app/timetable/buildResults";
import type { LastResult } from "./useTimetableBuild";

export function ResultDetails({ result, canUndo, onUndo }: { result: LastResult; canUndo: boolean; onUndo: () => void }) {
  const { report, ms } = result;
  return (
    <details className="card result-details" open={resultDetailsOpen(report)}>
      <summary>{resultSummary(report, ms)}</summary>
      <p className="note">
        組んだ結果は、採る前に別の検査（重なりが無い・週コマ数が合う・固定が動いていない・続きコマが続いている・同時に動かす授業が同じコマにある）を通してあります。
      </p>
      <Findings title="組む前の検査で分かったこと" texts={report.precheck} />
      <Findings title="組むときに読み替えたもの・外したもの" texts={report.notes} />
      <p>点数（小さいほどよい）: {report.scoreTotal}</p>
      {report.score.length === 0 ? (
        <p>減点はありません。</p>
      ) : (
        <table className="score-table">
          <thead>
            <tr>
              <th scope="col">項目</th>
              <th scope="col">数</th>
              <th scope="col">点</th>
            </tr>
          </thead>
          <tbody>
            {report.score.map((line) => (
              <tr key={line.key}>
                <th scope="row">{line.label}</th>
                <td>{line.count}</td>
                <td>{line.cost}</td>
              </tr>
            ))}
          </tbody>
        </table>
      )}
      <p className="note">点数は、この項目についての目安です。点数が小さいことは、使いやすい時間割であることを保証しません。</p>
      {canUndo && (
        <button type="button" className="button" onClick={onUndo}>
          組む前の時間割に戻す
        </button>
      )}
    </details>
  );
}

function Findings({ title, texts }: { title: string; texts: readonly string[] }) {
  if (texts.length === 0) return null;
  return (
    <>
      <h3>{title}</h3>
      <ul>
        {texts.map((text, at) => (
          <li key={at}>{text}</li>
        ))}
      </ul>
    </>
  );
}
