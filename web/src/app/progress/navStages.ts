// The three stages of the work in the navigation bar, after the home link: which one
// the current path belongs to, and which are done.

export interface NavStage {
  readonly label: string;
  /** The number shown before the label; none for the home link. */
  readonly step: number | null;
  readonly to: string;
  readonly active: boolean;
  readonly done: boolean;
}

const VIEW_PATHS = ["/timetable/class", "/timetable/teacher", "/timetable/room"];

export function navStages(
  pathname: string,
  progress: { setupReady: boolean; buildReady: boolean; hydrated: boolean },
): NavStage[] {
  const under = (prefix: string) => pathname.startsWith(prefix);
  const onView = VIEW_PATHS.some(under);
  return [
    { label: "はじめに", step: null, to: "/", active: pathname === "/" || under("/about") || under("/start"), done: false },
    {
      label: "準備する",
      step: 1,
      to: "/setup",
      active: under("/setup") || under("/curriculum"),
      done: progress.setupReady && progress.hydrated,
    },
    { label: "組む", step: 2, to: "/timetable", active: under("/timetable") && !onView, done: progress.buildReady },
    { label: "見る・印刷する", step: 3, to: "/timetable/class", active: onView, done: false },
  ];
}
