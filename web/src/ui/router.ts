import { createHashHistory, createRouter } from "@tanstack/react-router";
import { routeTree } from "./routes";

// Hash history: the files are served from a custom scheme or any folder, where only
// index.html itself exists; the route lives after the "#".
export const router = createRouter({
  routeTree,
  history: createHashHistory(),
  scrollRestoration: true,
});

declare module "@tanstack/react-router" {
  interface Register {
    router: typeof router;
  }
}
