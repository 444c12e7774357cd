// "/": the start page until there is data, then the progress page.

import { createLazyRoute, Link } from "@tanstack/react-router";
import { hasData } from "../../app/progress/setupSteps";
import { useAppState } from "../../app/state/AppStateProvider";
import { ProgressPage } from "./ProgressPage";
import { StartPage } from "./StartPage";

export function HomePage() {
  const state = useAppState();
  return (
    <>
      {state.hydrated && hasData(state) ? <ProgressPage /> : <StartPage />}
      <footer className="page page-foot">
        <p>入れたデータは、このパソコンの中だけに保存され、外へは送られません。</p>
        <Link to="/about">このアプリについて</Link>
      </footer>
    </>
  );
}

export const Route = createLazyRoute("/")({ component: HomePage });
