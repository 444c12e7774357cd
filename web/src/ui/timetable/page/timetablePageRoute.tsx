import { createLazyRoute, useSearch } from "@tanstack/react-router";
import { TimetablePage } from "./TimetablePage";

export const Route = createLazyRoute("/timetable/")({ component: TimetableRoutePage });

function TimetableRoutePage() {
  const { auto } = useSearch({ from: "/timetable/" });
  return <TimetablePage auto={auto === true} />;
}
