// The previous/next bar at the foot of setup pages. The next control saves first when
// the page gives a save function, and says so while the page holds unsaved changes.

import { Link, useNavigate } from "@tanstack/react-router";
import { SETUP_STEP_LABELS } from "../../app/progress/setupSteps";

interface SetupStepBarProps {
  previous?: string;
  next?: string;
  /** The page's own text for the next control. */
  nextLabel?: string;
  dirty?: boolean;
  /** Saves the page; false when it cannot (it then says why), and the bar stays. */
  save?: () => boolean | void;
}

const ROUTE_LABELS: ReadonlyMap<string, string> = new Map([
  ...SETUP_STEP_LABELS,
  ["/timetable/", "2 組む"],
  ["/timetable", "2 組む"],
]);

function routeLabel(route: string): string {
  return ROUTE_LABELS.get(route) ?? "";
}

export function SetupStepBar({ previous, next, nextLabel, dirty = false, save }: SetupStepBarProps) {
  const navigate = useNavigate();
  const nextText = next === undefined ? "" : (nextLabel ?? `次へ：${routeLabel(next)} →`);
  return (
    <nav className="setup-step-bar no-print" aria-label="準備の前後の項目">
      {previous !== undefined ? (
        <Link to={previous} className="button">
          ← 前へ：{routeLabel(previous)}
        </Link>
      ) : (
        <Link to="/" className="button">
          ← はじめに
        </Link>
      )}
      {next !== undefined &&
        (save !== undefined ? (
          <button
            type="button"
            className="button button-primary"
            onClick={() => {
              if (save() === false) return;
              void navigate({ to: next });
            }}
          >
            {dirty ? `保存して${nextText}` : nextText}
          </button>
        ) : (
          <Link to={next} className="button button-primary">
            {nextText}
          </Link>
        ))}
    </nav>
  );
}
