// The report in words, as the preview lists it and the confirmation asks with it.

import { nameList } from "./nameList";
import type { RuleReport } from "./report";

export interface ReportLine {
  readonly text: string;
  /** A note of the application (a warning), not a count. */
  readonly note: boolean;
}

/** Names in a report line: six at most. */
const SHOWN_NAMES = 6;

export function reportLines(report: RuleReport): ReportLine[] {
  const notes = report.notes.map((text) => ({ text, note: true }));
  if (!report.changes) return [{ text: "変わる所はありません。", note: false }, ...notes];
  const names = (list: readonly string[]) => nameList(list, SHOWN_NAMES, "、");
  const texts: string[] = [
    report.before === report.after
      ? `授業 ${report.after} 件のうち、${report.changed} 件が変わります（件数は変わりません）。`
      : `授業 ${report.before} 件 → ${report.after} 件になります（変わる・新しくできる授業 ${report.changed} 件）。`,
  ];
  if (report.sessionChanges.length > 0) {
    const changes = report.sessionChanges.map(({ weekly, pattern, count }) => `週${weekly}コマ → ${pattern}（${count}件）`);
    texts.push(`回の切り方: ${changes.join("、")}。`);
  }
  if (report.teacherPlaces > 0) texts.push(`授業に付ける教員が、延べ ${report.teacherPlaces} 人ぶん増えます。`);
  if (report.teacherPlaces < 0) texts.push(`授業に付ける教員が、延べ ${-report.teacherPlaces} 人ぶん減ります。`);
  const { addedPlaceholders: added, removedPlaceholders: removed } = report;
  if (added.length > 0) texts.push(`仮の教員を ${added.length} 人足します（${names(added)}）。`);
  if (removed.length > 0) texts.push(`受け持つ授業が無くなる仮の教員 ${removed.length} 人を消します（${names(removed)}）。`);
  if (report.freedRooms.length > 0) {
    texts.push(`使われなくなる教室が ${report.freedRooms.length} 室あります（${names(report.freedRooms)}）。教室そのものは消しません。`);
  }
  if (report.overloaded.length > 0) {
    texts.push(`持ちコマが1週間のコマ数を超える教員が ${report.overloaded.length} 人います（${names(report.overloaded)}）。このままでは組めません。`);
  }
  if (report.fixedMisfits > 0) {
    texts.push(`固定のコマが回の切り方に合わなくなる授業が ${report.fixedMisfits} 件あります。固定は消しません。「先に決めるコマ」で直してください。`);
  }
  if (report.hadTimetable) {
    texts.push(
      report.removedCells > 0
        ? `いまの時間割から、${report.removedCells} コマが外れます（クラスのコマで数えています）。外れたコマは「2 組む」で置き直してください。`
        : "いまの時間割のコマは、すべて残ります。",
    );
  }
  return [...texts.map((text) => ({ text, note: false })), ...notes];
}
