import { createLazyRoute, useSearch } from "@tanstack/react-router";
import { OptionPanels } from "./proposals/OptionPanels";
import { TimetablePage } from "./TimetablePage";

export const Route = createLazyRoute("/timetable/")({ component: TimetableRoutePage });

function TimetableRoutePage() {
  const { auto } = useSearch({ from: "/timetable/" });
  return <TimetablePage auto={auto === true} optionPanels={(context) => <OptionPanels {...context} />} />;
}
