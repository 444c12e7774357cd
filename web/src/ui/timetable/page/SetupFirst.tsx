// Nothing to build yet: where the setup continues.

import { Link } from "@tanstack/react-router";
import type { SetupStep } from "../../../app/progress/setupSteps";

export function SetupFirst({ step }: { step: SetupStep }) {
  return (
    <section className="card" aria-labelledby="setup-first-heading">
      <h2 id="setup-first-heading">先に準備を済ませてください</h2>
      <p>時間割を組むには、学級と授業割り当てが要ります。準備は「{step.label}」から続けられます。</p>
      <p className="panel-links">
        <Link to={step.to} className="button button-primary">
          「{step.label}」を入れる
        </Link>
        <Link to="/">はじめに戻る（サンプルで試す）</Link>
      </p>
    </section>
  );
}
