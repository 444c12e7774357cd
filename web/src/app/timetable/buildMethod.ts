// The build method: the solver ("new", the default) or the older generator ("old"),
// remembered on this computer; and whether the solver can be used at all.

export type BuildMethod = "new" | "old";

/** Unknown until the engine has loaded; "no" also after a build had to fall back. */
export type SolverAvailability = "unknown" | "yes" | "no";

export const BUILD_METHOD_KEY = "timetable-solnea-solver-method";

type Preferences = Pick<Storage, "getItem" | "setItem">;

/** "old" only when that is stored; unreadable storage gives "new". */
export function readBuildMethod(storage: () => Preferences = () => localStorage): BuildMethod {
  try {
    return storage().getItem(BUILD_METHOD_KEY) === "old" ? "old" : "new";
  } catch {
    return "new";
  }
}

/** A refused write leaves the choice for this visit only. */
export function writeBuildMethod(method: BuildMethod, storage: () => Preferences = () => localStorage): void {
  try {
    storage().setItem(BUILD_METHOD_KEY, method);
  } catch {
    // The page keeps the method it was given.
  }
}

export function newMethodUsable(method: BuildMethod, availability: SolverAvailability): boolean {
  return method === "new" && availability !== "no";
}
