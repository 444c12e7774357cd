// Panel "1. 授業を選ぶ": the filters, the buttons that choose many lessons at once, and
// the lessons with their check boxes and fixed counts.

import { useId, type ReactNode } from "react";
import { assignmentLabel, type RecordIndex } from "../../../app/checks";
import { distinctSlots, type FixedSlotProblem } from "../../../app/setup/fixedSlotCheck";
import { concerns, lessonDetail } from "../../../app/setup/fixedSlotViews";
import { filterChoices, hasFilters, NO_FILTERS, withCategory, type LessonFilters } from "../../../app/setup/lessonFilters";
import type { Assignment } from "../../../model";
import { SetupField } from "../SetupField";

interface LessonPickerProps {
  index: RecordIndex;
  filters: LessonFilters;
  onFilters(filters: LessonFilters): void;
  shown: readonly Assignment[];
  chosen: ReadonlySet<string>;
  problems: readonly FixedSlotProblem[];
  onToggle(id: string, checked: boolean): void;
  onSelectShown(): void;
  onClear(): void;
}

export function LessonPicker({ index, filters, onFilters, shown, chosen, problems, onToggle, onSelectShown, onClear }: LessonPickerProps) {
  const titleId = useId();
  const choices = filterChoices(index, filters);
  const total = index.store.assignments.length;
  const shownIds = new Set(shown.map((lesson) => lesson.id));
  const hidden = [...chosen].filter((id) => !shownIds.has(id)).length;
  const filter = (label: string, value: string, onChange: (value: string) => void, options: ReactNode) => (
    <SetupField label={label}>
      {(control) => (
        <select {...control} value={value} onChange={(event) => onChange(event.target.value)}>
          <option value="">すべて</option>
          {options}
        </select>
      )}
    </SetupField>
  );

  return (
    <section className="setup-panel" aria-labelledby={titleId}>
      <h2 id={titleId}>1. 授業を選ぶ</h2>
      <p className="setup-field-hint">
        教科や科目などで絞り込んで、まとめて選べます（例: 科目を「LHR」にして、すべて選ぶ。教科を「工業」にして、実習を探す）。
      </p>
      <div className="fixed-filters">
        {filter("教科", filters.category, (category) => onFilters(withCategory(index, filters, category)), choices.categories.map((category) => (
          <option key={category} value={category}>
            {category}
          </option>
        )))}
        {filter("科目", filters.subjectId, (subjectId) => onFilters({ ...filters, subjectId }), choices.subjects.map((subject) => (
          <option key={subject.id} value={subject.id}>
            {subject.name}
          </option>
        )))}
        {filter("学年", filters.grade, (grade) => onFilters({ ...filters, grade }), choices.grades.map((grade) => (
          <option key={grade} value={String(grade)}>
            {grade}年
          </option>
        )))}
        {filter("クラス", filters.classId, (classId) => onFilters({ ...filters, classId }), choices.classes.map((entry) => (
          <option key={entry.id} value={entry.id}>
            {entry.label}
          </option>
        )))}
        {filter("教員", filters.teacherId, (teacherId) => onFilters({ ...filters, teacherId }), choices.teachers.map((teacher) => (
          <option key={teacher.id} value={teacher.id}>
            {teacher.name}
          </option>
        )))}
      </div>
      <div className="setup-buttons">
        <button type="button" className="button button-primary" disabled={shown.length === 0} onClick={onSelectShown}>
          絞り込んだ授業をすべて選ぶ（{shown.length} 件）
        </button>
        <button type="button" className="button" disabled={chosen.size === 0} onClick={onClear}>
          選択をやめる
        </button>
        {hasFilters(filters) && (
          <button type="button" className="button" onClick={() => onFilters(NO_FILTERS)}>
            絞り込みをやめる
          </button>
        )}
      </div>
      <p className="fixed-count-line">
        {total} 件のうち {shown.length} 件を出しています。選んでいる授業: {chosen.size} 件
        {hidden > 0 && `（うち ${hidden} 件は、いまの絞り込みでは一覧に出ていません）`}
      </p>
      {shown.length === 0 ? (
        <p className="setup-empty">この絞り込みに合う授業はありません。</p>
      ) : (
        <ul className="fixed-lessons" aria-labelledby={titleId}>
          {shown.map((lesson) => {
            const fixed = distinctSlots(lesson.fixedSlots).length;
            return (
              <li key={lesson.id} className={chosen.has(lesson.id) ? "fixed-lesson fixed-lesson-chosen" : "fixed-lesson"}>
                <label className="fixed-lesson-main">
                  <input type="checkbox" checked={chosen.has(lesson.id)} onChange={(event) => onToggle(lesson.id, event.target.checked)} />
                  <span>
                    <strong>{assignmentLabel(index, lesson)}</strong>
                    <span className="fixed-lesson-detail">{lessonDetail(index, lesson)}</span>
                  </span>
                </label>
                <span className="fixed-lesson-marks">
                  {concerns(problems, lesson.id) && <span className="setup-chip fixed-tag">注意</span>}
                  <span className={fixed > lesson.weeklyPeriods ? "fixed-count fixed-count-over" : "fixed-count"}>
                    固定 {fixed} / 週 {lesson.weeklyPeriods} コマ
                  </span>
                </span>
              </li>
            );
          })}
        </ul>
      )}
    </section>
  );
}
