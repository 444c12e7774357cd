import { createLazyRoute } from "@tanstack/react-router";
import { ClassView } from "./ClassView";

export const Route = createLazyRoute("/timetable/class")({ component: ClassView });
