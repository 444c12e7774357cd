// The list of setup steps above the heading of every setup page: a toggle that says how
// many required steps are done and which step is open, and the eleven steps as links.

import { Link, useRouterState } from "@tanstack/react-router";
import { useId, useState } from "react";
import type { SetupStep } from "../../app/progress/setupSteps";
import { useBuildStatus } from "../../app/progress/buildStatus";

export function SetupStepsPanel() {
  const pathname = useRouterState({ select: (state) => state.location.pathname });
  const { setupItems, setupDone, setupTotal } = useBuildStatus();
  const [open, setOpen] = useState(false);
  const listId = useId();
  const current = setupItems.find((step) => pathname.startsWith(step.to));
  return (
    <section className="setup-steps no-print" aria-label="準備の項目">
      <button
        type="button"
        className="setup-steps-toggle"
        aria-expanded={open}
        aria-controls={listId}
        onClick={() => setOpen(!open)}
      >
        準備の項目（{setupTotal}つのうち {setupDone}つ済み）
        {current !== undefined && <span className="setup-steps-current">いま：{current.label}</span>}
      </button>
      <ol id={listId} className="setup-steps-list" hidden={!open}>
        {setupItems.map((step, index) => (
          <li key={step.to}>
            <Link
              to={step.to}
              className="setup-step"
              aria-current={step === current ? "page" : undefined}
              activeProps={{}}
              onClick={() => setOpen(false)}
            >
              <span className={`step-mark${step.ready ? " step-mark-ready" : ""}`}>{stepMark(step, index)}</span>
              <span className="setup-step-label">{step.label}</span>
              <span className={`setup-step-state${step.ready ? " setup-step-state-ready" : ""}`}>
                {step.optional ? "任意・" : ""}
                {step.ready ? "済み" : "まだ"}
              </span>
              <span className="setup-step-count">{step.count}</span>
            </Link>
          </li>
        ))}
      </ol>
    </section>
  );
}

/** A check mark when ready, else "＋" for an optional step, else the position number. */
function stepMark(step: SetupStep, index: number): string {
  if (step.ready) return "✓";
  return step.optional ? "＋" : String(index + 1);
}
