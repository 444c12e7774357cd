// The route table. Each page's code is loaded when it is first needed.

import { createRootRoute, createRoute } from "@tanstack/react-router";
import { Shell } from "./shell/Shell";

const RootRoute = createRootRoute({ component: Shell });

export const IndexRoute = createRoute({ getParentRoute: () => RootRoute, path: "/" }).lazy(() =>
  import("./home/HomePage").then((page) => page.Route),
);

export const TimetableClassRoute = createRoute({ getParentRoute: () => RootRoute, path: "/timetable/class" }).lazy(() =>
  import("../ui/timetable/classes/classViewRoute").then((page) => page.Route),
);

export const TimetableTeacherRoute = createRoute({ getParentRoute: () => RootRoute, path: "/timetable/teacher" }).lazy(
  () => import("../ui/timetable/teachers/teacherViewRoute").then((page) => page.Route),
);

export const TimetableRoomRoute = createRoute({ getParentRoute: () => RootRoute, path: "/timetable/room" }).lazy(() =>
  import("../ui/timetable/rooms/roomViewRoute").then((page) => page.Route),
);

export const routeTree = RootRoute.addChildren([IndexRoute, TimetableClassRoute, TimetableTeacherRoute, TimetableRoomRoute]);
