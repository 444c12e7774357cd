// The file name proposed when saving an exchange document: the school name made safe
// for every common file system, and the local date of the moment of writing.

// Characters that Windows, macOS or Linux refuse in file names, and control characters.
const UNSAFE_CHARACTERS = /[\\/:*?"<>|\u0000-\u001f\u007f]/g;
// Windows drops trailing dots and blanks silently, which would change the extension.
const TRAILING_DOTS_AND_BLANKS = /[.\s]+$/u;

/** "南高校-20260401.timetable.json" */
export function proposedFileName(schoolName: string, moment: Date): string {
  const safe = schoolName.replace(UNSAFE_CHARACTERS, "_").trim().replace(TRAILING_DOTS_AND_BLANKS, "").trim();
  return `${safe || "timetable"}-${compactDate(moment)}.timetable.json`;
}

/** YYYYMMDD in the local time zone (made per call: the zone may change while the app runs). */
function compactDate(moment: Date): string {
  const localDate = new Intl.DateTimeFormat("ja-JP", { year: "numeric", month: "2-digit", day: "2-digit" });
  const parts = new Map(localDate.formatToParts(moment).map(({ type, value }) => [type, value]));
  return `${parts.get("year")}${parts.get("month")}${parts.get("day")}`;
}
