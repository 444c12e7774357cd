// "/setup/": opens the first unfinished step as soon as the stored data is read.

import { createLazyRoute, useNavigate } from "@tanstack/react-router";
import { useEffect } from "react";
import { PageFrame } from "../shell/PageFrame";
import { useAppState } from "../../app/state/AppStateProvider";
import { nextUnfinishedStep } from "../../app/progress/setupSteps";

export function SetupIndexPage() {
  const state = useAppState();
  const navigate = useNavigate();
  useEffect(() => {
    if (!state.hydrated) return;
    void navigate({ to: nextUnfinishedStep(state)?.to ?? "/setup/basic", replace: true });
  }, [state, navigate]);
  return (
    <PageFrame setup title="準備する" lead="まだ済んでいない項目を開いています。">
      <p role="status">開いています…</p>
    </PageFrame>
  );
}

export const Route = createLazyRoute("/setup/")({ component: SetupIndexPage });
