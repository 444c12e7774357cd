// The documents' time stamps as the screens show them; a text that is not a time shows as it stands.

const DAY = new Intl.DateTimeFormat("ja-JP", { year: "numeric", month: "short", day: "numeric" });

function shown(stamp: string, format: (moment: Date) => string): string {
  const moment = new Date(stamp);
  return Number.isNaN(moment.getTime()) ? stamp : format(moment);
}

/** "2026年5月2日", for the document list. */
export function stampDay(stamp: string): string {
  return shown(stamp, (moment) => DAY.format(moment));
}

/** The local date and time, "2026/5/2 12:04:05", for the editor. */
export function stampMoment(stamp: string): string {
  return shown(stamp, (moment) => moment.toLocaleString("ja-JP"));
}
