// The progress page: what to do next, how far each stage is, and the export.

import { Link } from "@tanstack/react-router";
import type { ReactNode } from "react";
import { ExportButton } from "../exchange/ExportButton";
import { exportedNotice } from "../../app/exchangeFile/exportExchange";
import { useBuildStatus, type BuildStatus } from "../../app/progress/buildStatus";
import { useCommands } from "../../app/commands";
import { PageFrame } from "../shell/PageFrame";
import { useAppState } from "../../app/state/AppStateProvider";

export function ProgressPage() {
  const { settings } = useAppState();
  const status = useBuildStatus();
  const { notify } = useCommands();
  return (
    <PageFrame title={settings.schoolName ? `${settings.schoolName}の時間割` : "学校名が未設定"}>
      <section className="card next-action" aria-labelledby="next-action">
        <h2 id="next-action">次にすること</h2>
        <p>{status.next.hint}</p>
        <Link to={status.next.to} className="button button-primary">
          {status.next.label}
        </Link>
      </section>
      <section aria-labelledby="progress-stages">
        <h2 id="progress-stages">進み具合</h2>
        <ol className="stages">
          <SetupStage status={status} />
          <BuildStage status={status} />
          <ViewStage hasTimetable={status.hasTimetable} />
        </ol>
      </section>
      <section className="card" aria-labelledby="keep-a-copy">
        <h2 id="keep-a-copy">控えを残す</h2>
        <p>
          入れた内容は、このパソコンに自動で保存されます。ファイルに書き出しておくと、控えになり、ほかのパソコンへ移せます。ファイルには教員名が入るので、渡す相手と置き場所に気をつけてください。
        </p>
        <ExportButton onExported={(fileName) => notify(exportedNotice(fileName))} />
      </section>
    </PageFrame>
  );
}

function Stage({ number, title, done, state, children }: { number: number; title: string; done: boolean; state: string; children: ReactNode }) {
  return (
    <li className={`card stage${done ? " stage-done" : ""}`}>
      <h3 className="stage-title">
        <span className={`step-mark${done ? " step-mark-ready" : ""}`} aria-hidden="true">
          {done ? "✓" : number}
        </span>
        {title}
      </h3>
      <p className="stage-state">{state}</p>
      {children}
    </li>
  );
}

function SetupStage({ status }: { status: BuildStatus }) {
  const required = status.setupItems.filter((step) => !step.optional);
  return (
    <Stage
      number={1}
      title="準備する"
      done={status.setupReady}
      state={status.setupReady ? "済み" : `${status.setupTotal}項目のうち ${status.setupDone}項目が済み`}
    >
      <ul className="stage-steps">
        {required.map((step) => (
          <li key={step.to}>
            <Link to={step.to} className="stage-step" activeProps={{}}>
              <span className={`step-mark${step.ready ? " step-mark-ready" : ""}`}>{step.ready ? "✓" : ""}</span>
              <span className="stage-step-label">{step.label}</span>
              <span className="stage-step-count">{step.ready ? step.count : "まだ"}</span>
            </Link>
          </li>
        ))}
      </ul>
      <Link to="/setup">準備を開く</Link>
    </Stage>
  );
}

function BuildStage({ status }: { status: BuildStatus }) {
  const state = status.buildReady ? "済み" : status.hasTimetable ? "直す所があります" : "まだ組んでいません";
  const figures: [string, number, string][] = [
    ["配置済み", status.placedCount, "コマ"],
    ["置けなかった", status.unplacedCount, "コマ"],
    ["衝突", status.conflictCount, "件"],
  ];
  return (
    <Stage number={2} title="組む" done={status.buildReady} state={state}>
      <dl className="figures">
        {figures.map(([label, value, unit]) => (
          <div key={label} className="figure">
            <dt>{label}</dt>
            <dd>
              <span className="figure-value">{value}</span> {unit}
            </dd>
          </div>
        ))}
      </dl>
      <Link to="/timetable">時間割を開く</Link>
    </Stage>
  );
}

function ViewStage({ hasTimetable }: { hasTimetable: boolean }) {
  return (
    <Stage number={3} title="見る・印刷する" done={false} state={hasTimetable ? "見られます" : "時間割を組むと見られます"}>
      <p>クラス別・教員別・教室別の表にして、印刷します。</p>
      <p className="stage-links">
        <Link to="/timetable/class">クラス別</Link>
        <Link to="/timetable/teacher">教員別</Link>
        <Link to="/timetable/room">教室別</Link>
      </p>
    </Stage>
  );
}
