// The grid's page values: the chosen period and lesson, the grade filter, the conflict
// cursor, and a request to bring one period into view with the focus on it.

import { useCallback, useMemo, useState } from "react";
import { defaultGradeFilter, type GradeFilter } from "../../../app/timetable/grid/gridLayout";
import type { GridSelection } from "../../../app/timetable/grid/selection";
import type { GradeClass, TimeSlot } from "../../../model";

export interface FocusRequest {
  /** "classId:slotKey" of the period to show. */
  readonly key: string;
  /** Scrolls the period to the middle of the view (next conflict), else only as far as needed. */
  readonly centre: boolean;
  /** Changes with every request, so the same period can be asked for twice. */
  readonly serial: number;
}

export interface GridState {
  readonly selection: GridSelection | null;
  readonly gradeFilter: GradeFilter;
  readonly conflictCursor: number;
  readonly focusRequest: FocusRequest | null;
  /** Pressing a period: its first lesson goes into the selector; the result text is cleared unless given. */
  select(classId: string, slot: TimeSlot, lessonId: string | null, resultText?: string): void;
  choose(lessonId: string | null): void;
  showResult(text: string): void;
  clearSelection(): void;
  setGradeFilter(filter: GradeFilter): void;
  setConflictCursor(cursor: number): void;
  requestFocus(key: string, centre: boolean): void;
}

/** `classes`: until the user picks a grade, the filter follows the default for these. */
export function useGridState(classes: readonly GradeClass[]): GridState {
  const [selection, setSelection] = useState<GridSelection | null>(null);
  const [chosenFilter, setGradeFilter] = useState<GradeFilter | null>(null);
  const [conflictCursor, setConflictCursor] = useState(-1);
  const [focusRequest, setFocusRequest] = useState<FocusRequest | null>(null);
  const defaultFilter = useMemo(() => defaultGradeFilter(classes), [classes]);

  const select = useCallback((classId: string, slot: TimeSlot, lessonId: string | null, resultText = "") => {
    setSelection({ classId, slot, lessonId, resultText });
  }, []);
  const choose = useCallback((lessonId: string | null) => {
    setSelection((current) => (current === null ? current : { ...current, lessonId }));
  }, []);
  const showResult = useCallback((resultText: string) => {
    setSelection((current) => (current === null ? current : { ...current, resultText }));
  }, []);
  const clearSelection = useCallback(() => setSelection(null), []);
  const requestFocus = useCallback(
    (key: string, centre: boolean) => setFocusRequest((last) => ({ key, centre, serial: (last?.serial ?? 0) + 1 })),
    [],
  );

  return {
    selection,
    gradeFilter: chosenFilter ?? defaultFilter,
    conflictCursor,
    focusRequest,
    select,
    choose,
    showResult,
    clearSelection,
    setGradeFilter,
    setConflictCursor,
    requestFocus,
  };
}
