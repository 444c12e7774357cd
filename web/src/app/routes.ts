// The route table. Each page's code is loaded when it is first needed.

import { createRootRoute, createRoute } from "@tanstack/react-router";
import { Shell } from "./shell/Shell";

const RootRoute = createRootRoute({ component: Shell });

export const IndexRoute = createRoute({ getParentRoute: () => RootRoute, path: "/" }).lazy(() =>
  import("./home/HomePage").then((page) => page.Route),
);

export const routeTree = RootRoute.addChildren([IndexRoute]);
