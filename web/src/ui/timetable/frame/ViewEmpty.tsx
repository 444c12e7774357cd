// What the class and teacher views show before there is a timetable to show.

import { Link } from "@tanstack/react-router";
import { EmptyState } from "../../shell/PageFrame";

export function NoTimetable({ text }: { text: string }) {
  return (
    <EmptyState
      text={text}
      links={
        <>
          <Link to="/timetable">時間割を組む →</Link>
          <Link to="/">はじめに戻る</Link>
        </>
      }
    />
  );
}
