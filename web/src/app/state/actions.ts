// Every change of the application state is one of these actions.

import type {
  Assignment,
  CourseProgram,
  GradeClass,
  Room,
  Settings,
  Store,
  Subject,
  Teacher,
  TimetableCell,
} from "../../model";

/** Part of the settings; `periodsPerDay` and `generationOptions` are merged key by key. */
export type SettingsUpdate = Partial<Omit<Settings, "periodsPerDay" | "generationOptions">> & {
  periodsPerDay?: Partial<Settings["periodsPerDay"]>;
  generationOptions?: Partial<Settings["generationOptions"]>;
};

export type Action =
  | { type: "hydrate"; payload: Store }
  | { type: "replaceStore"; payload: { store: unknown; otherExtensions: Record<string, unknown> } }
  | { type: "setSaveError"; payload: string | null }
  | { type: "updateSettings"; payload: SettingsUpdate }
  | { type: "setClasses"; payload: GradeClass[] }
  | { type: "setSubjects"; payload: Subject[] }
  | { type: "setTeachers"; payload: Teacher[] }
  | { type: "setRooms"; payload: Room[] }
  | { type: "setAssignments"; payload: Assignment[] }
  | { type: "setCoursePrograms"; payload: CourseProgram[] }
  | { type: "setTimetable"; payload: TimetableCell[] }
  | { type: "applyRoomEdit"; payload: { rooms: Room[]; assignments: Assignment[] } }
  | { type: "applySubjectRules"; payload: { teachers: Teacher[]; assignments: Assignment[]; timetable: TimetableCell[] } }
  | {
      type: "applyPullout";
      payload: { classes: GradeClass[]; subjects: Subject[]; assignments: Assignment[]; timetable: TimetableCell[] };
    }
  | { type: "applyGeneratedResult"; payload: { timetable: TimetableCell[]; warnings: string[] } }
  | { type: "generateTimetable" }
  | { type: "loadSampleData" }
  | { type: "reset" };

export type ActionType = Action["type"];

export type ActionOf<Type extends ActionType> = Extract<Action, { type: Type }>;

/** One handler per action type; each returns a new state, or the same one when nothing changes. */
export type Handlers<State, Types extends ActionType> = {
  [Type in Types]: (state: State, action: ActionOf<Type>) => State;
};
