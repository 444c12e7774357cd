import { createLazyRoute } from "@tanstack/react-router";
import { TeacherView } from "./TeacherView";

export const Route = createLazyRoute("/timetable/teacher")({ component: TeacherView });
