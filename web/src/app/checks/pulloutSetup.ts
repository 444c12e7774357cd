// Pull-out setup issues: what in the setup keeps a pull-out lesson from being placed
// in full, before any timetable exists.

import { listOf, type Assignment, type Store, type StorePulloutSource } from "../../model";
import { classLabel, pulloutLabel, subjectNameList } from "./labels";
import { pulloutCapacity } from "./pulloutCapacity";
import { allowedSubjects, effectiveSources, pulloutsOf } from "./pullouts";
import { indexRecords, type RecordIndex } from "./recordIndex";

export type PulloutSetupIssueKind = "no-sources" | "no-subjects" | "no-lessons" | "short" | "teacher-clash";

export interface PulloutSetupIssue {
  readonly kind: PulloutSetupIssueKind;
  readonly assignmentId: string;
  /** For the issues of one source: "no-subjects", "no-lessons", "short". */
  readonly classId?: string;
  readonly message: string;
}

export function pulloutSetupIssues(store: Store): PulloutSetupIssue[] {
  const index = indexRecords(store);
  return pulloutsOf(store).flatMap((pullout) => issuesOf(index, pullout));
}

function issuesOf(index: RecordIndex, pullout: Assignment): PulloutSetupIssue[] {
  const label = pulloutLabel(index, pullout);
  const assignmentId = pullout.id;
  const sources = effectiveSources(index, pullout);
  if (sources.length === 0) {
    const message = `取り出し「${label}」に、対象のクラスがありません。このままでは、ふつうの授業として置かれます。`;
    return [{ kind: "no-sources", assignmentId, message }];
  }
  const issues = sources.flatMap((source) => sourceIssues(index, pullout, label, source));
  if (issues.length > 0) return issues;
  const clash = teacherClash(index.store, pullout, label);
  return clash === undefined ? [] : [{ kind: "teacher-clash", assignmentId, message: clash }];
}

/** Any issue of a source blocks the pull-out. */
function sourceIssues(index: RecordIndex, pullout: Assignment, label: string, source: StorePulloutSource): PulloutSetupIssue[] {
  const allowed = allowedSubjects(source);
  const base = { assignmentId: pullout.id, classId: source.classId };
  const className = classLabel(index, source.classId);
  if (allowed.length === 0) {
    const message = `取り出し「${label}」の対象 ${className} に、抜けてよい科目を選んでいません。選ぶまで、この取り出しは置けません。`;
    return [{ ...base, kind: "no-subjects", message }];
  }
  const names = subjectNameList(index, allowed);
  const sum = listOf(index.store.assignments)
    .filter((other) => other !== pullout && listOf(other.classIds).includes(source.classId) && allowed.includes(other.subjectId))
    .reduce((total, other) => total + Math.max(0, other.weeklyPeriods), 0);
  if (sum === 0) {
    const message = `${className} には、抜けてよい科目（${names}）の授業がありません。取り出し「${label}」は置けません。`;
    return [{ ...base, kind: "no-lessons", message }];
  }
  if (sum < pullout.weeklyPeriods) {
    const message = `${className} の抜けてよい科目（${names}）の授業は週${sum}コマで、取り出し「${label}」の週${pullout.weeklyPeriods}コマに足りません。置けるのは${sum}コマまでです。`;
    return [{ ...base, kind: "short", message }];
  }
  return [];
}

function teacherClash(store: Store, pullout: Assignment, label: string): string | undefined {
  const most = pulloutCapacity(store, pullout, true);
  if (most === undefined || most >= pullout.weeklyPeriods) return undefined;
  const withoutOwn = pulloutCapacity(store, pullout, false);
  const advice =
    withoutOwn !== undefined && withoutOwn > most
      ? `取り出しの担当の教員が、対象のクラスの抜けてよい科目の授業も持っています（担当を替えると${withoutOwn}コマまで置けます）。`
      : "抜けてよい科目を増やすか、対象のクラスを分けて、取り出しを2つにしてください。";
  return `取り出し「${label}」は週${pullout.weeklyPeriods}コマですが、教員の重なりを考えると、置けるのは${most}コマまでです。対象のクラスの抜けてよい科目の授業を同じコマにそろえると、同じ教員が2か所に要るためです。${advice}`;
}
