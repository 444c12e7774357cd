// The route table. Each page's code is loaded when it is first needed; "/setup" and
// "/timetable" lead to the pages with the trailing slash.

import { createRootRoute, createRoute, redirect } from "@tanstack/react-router";
import { Shell } from "./shell/Shell";

const RootRoute = createRootRoute({ component: Shell });

export const IndexRoute = createRoute({ getParentRoute: () => RootRoute, path: "/" })
  .lazy(() => import("./home/HomePage").then((page) => page.Route));
export const AboutRoute = createRoute({ getParentRoute: () => RootRoute, path: "about" })
  .lazy(() => import("./shell/AboutPage").then((page) => page.Route));

const SetupRoute = createRoute({ getParentRoute: () => RootRoute, path: "setup" });
export const SetupIndexRoute = createRoute({ getParentRoute: () => SetupRoute, path: "/" }).lazy(() =>
  import("./progress/SetupIndexPage").then((page) => page.Route),
);
export const SetupBasicRoute = createRoute({ getParentRoute: () => SetupRoute, path: "basic" })
  .lazy(() => import("./setup/basic/BasicSettingsPage").then((page) => page.Route));
export const SetupClassesRoute = createRoute({ getParentRoute: () => SetupRoute, path: "classes" })
  .lazy(() => import("./setup/classes/ClassesPage").then((page) => page.Route));
export const SetupTeachersRoute = createRoute({ getParentRoute: () => SetupRoute, path: "teachers" })
  .lazy(() => import("./setup/teachers/TeachersPage").then((page) => page.Route));
export const SetupSubjectsRoute = createRoute({ getParentRoute: () => SetupRoute, path: "subjects" })
  .lazy(() => import("./setup/subjects/SubjectsPage").then((page) => page.Route));
export const SetupRoomsRoute = createRoute({ getParentRoute: () => SetupRoute, path: "rooms" })
  .lazy(() => import("./setup/rooms/RoomsPage").then((page) => page.Route));
export const SetupCurriculumRoute = createRoute({ getParentRoute: () => SetupRoute, path: "curriculum" })
  .lazy(() => import("./setup/curriculum/CurriculumPage").then((page) => page.Route));
export const SetupAssignmentsRoute = createRoute({ getParentRoute: () => SetupRoute, path: "assignments" })
  .lazy(() => import("./setup/assignments/AssignmentsPage").then((page) => page.Route));
export const SetupRulesRoute = createRoute({ getParentRoute: () => SetupRoute, path: "rules" })
  .lazy(() => import("./setup/rules/SubjectRulesPage").then((page) => page.Route));
export const SetupFixedRoute = createRoute({ getParentRoute: () => SetupRoute, path: "fixed" })
  .lazy(() => import("./setup/fixed/FixedSlotsPage").then((page) => page.Route));
export const SetupAdjacencyRoute = createRoute({ getParentRoute: () => SetupRoute, path: "adjacency" })
  .lazy(() => import("./setup/adjacency/AdjacencyPage").then((page) => page.Route));
export const SetupPulloutRoute = createRoute({ getParentRoute: () => SetupRoute, path: "pullout" })
  .lazy(() => import("./setup/pullout/PulloutPage").then((page) => page.Route));

const TimetableRoute = createRoute({ getParentRoute: () => RootRoute, path: "timetable" });
export const TimetableIndexRoute = createRoute({
  getParentRoute: () => TimetableRoute,
  path: "/",
  validateSearch: timetableSearch,
  // The router keeps every parameter of the address beside the validated ones: one that
  // was dropped must leave the address, or the page would still see it.
  beforeLoad: ({ location }) => {
    if ("auto" in location.search && !("auto" in timetableSearch(location.search))) {
      throw redirect({ to: "/timetable", search: {}, replace: true });
    }
  },
}).lazy(() => import("./timetable/page/timetablePageRoute").then((page) => page.Route));
export const TimetableClassRoute = createRoute({ getParentRoute: () => TimetableRoute, path: "class" })
  .lazy(() => import("./timetable/classes/classViewRoute").then((page) => page.Route));
export const TimetableTeacherRoute = createRoute({ getParentRoute: () => TimetableRoute, path: "teacher" })
  .lazy(() => import("./timetable/teachers/teacherViewRoute").then((page) => page.Route));
export const TimetableRoomRoute = createRoute({ getParentRoute: () => TimetableRoute, path: "room" })
  .lazy(() => import("./timetable/rooms/roomViewRoute").then((page) => page.Route));

const CurriculumRoute = createRoute({ getParentRoute: () => RootRoute, path: "curriculum" });
export const CurriculumIndexRoute = createRoute({ getParentRoute: () => CurriculumRoute, path: "/" })
  .lazy(() => import("./curriculum/DocumentListPage").then((page) => page.Route));
export const CurriculumNewRoute = createRoute({ getParentRoute: () => CurriculumRoute, path: "new" })
  .lazy(() => import("./curriculum/NewDocumentPage").then((page) => page.Route));
export const CurriculumIdRoute = createRoute({ getParentRoute: () => CurriculumRoute, path: "$id" })
  .lazy(() => import("./curriculum/EditorPage").then((page) => page.Route));

export const StartCurriculumRoute = createRoute({ getParentRoute: () => RootRoute, path: "start/curriculum" })
  .lazy(() => import("./start/StartCurriculumPage").then((page) => page.Route));

/** The timetable page's one search parameter: `auto` true, "true" or 1 asks for a build at once. */
export function timetableSearch(search: Record<string, unknown>): { auto?: true } {
  const { auto } = search;
  return auto === true || auto === "true" || auto === 1 ? { auto: true } : {};
}

export const routeTree = RootRoute.addChildren([
  IndexRoute,
  AboutRoute,
  SetupRoute.addChildren([
    SetupIndexRoute,
    SetupBasicRoute,
    SetupClassesRoute,
    SetupTeachersRoute,
    SetupSubjectsRoute,
    SetupRoomsRoute,
    SetupCurriculumRoute,
    SetupAssignmentsRoute,
    SetupRulesRoute,
    SetupFixedRoute,
    SetupAdjacencyRoute,
    SetupPulloutRoute,
  ]),
  TimetableRoute.addChildren([TimetableIndexRoute, TimetableClassRoute, TimetableTeacherRoute, TimetableRoomRoute]),
  CurriculumRoute.addChildren([CurriculumIndexRoute, CurriculumNewRoute, CurriculumIdRoute]),
  StartCurriculumRoute,
]);
