import { Link, useRouterState } from "@tanstack/react-router";
import { useBuildStatus } from "../../app/progress/buildStatus";
import { useAppState } from "../../app/state/AppStateProvider";
import { FileMenu } from "./FileMenu";
import { navStages } from "../../app/progress/navStages";
import { RouteLink } from "./RouteLink";
import { ThemeSwitch } from "./ThemeSwitch";

export function NavBar() {
  const pathname = useRouterState({ select: (state) => state.location.pathname });
  const state = useAppState();
  const status = useBuildStatus();
  const stages = navStages(pathname, { ...status, hydrated: state.hydrated });
  return (
    <nav className="nav no-print" aria-label="Solneaアプリ">
      <div className="nav-top">
        <Link to="/" className="nav-title">
          教務 Solneaアプリ
        </Link>
        <span className="nav-tag">データはこのパソコンだけに保存</span>
        <span className="nav-spacer" />
        <ThemeSwitch />
        <FileMenu />
      </div>
      <ol className="nav-stages">
        {stages.map((stage) => (
          <li key={stage.label}>
            <RouteLink
              to={stage.to}
              className={`nav-stage${stage.active ? " nav-stage-active" : ""}${stage.done ? " nav-stage-done" : ""}`}
              aria-current={stage.active ? "step" : undefined}
            >
              {stage.step !== null && (
                <span className="nav-stage-mark" aria-hidden={stage.done || undefined}>
                  {stage.done ? "✓" : stage.step}
                </span>
              )}
              <span className="nav-stage-label">{stage.label}</span>
              {stage.done && <span className="nav-stage-done-text">済み</span>}
            </RouteLink>
          </li>
        ))}
      </ol>
    </nav>
  );
}
