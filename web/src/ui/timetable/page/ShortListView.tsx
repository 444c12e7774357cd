// A list that shows its first entries and says how many more there are.

import type { ShortList } from "../../../app/timetable/shortList";

export function ShortListView({ list, className }: { list: ShortList<string>; className?: string }) {
  return (
    <ul className={className}>
      {list.shown.map((entry, at) => (
        <li key={at}>{entry}</li>
      ))}
      {list.more !== "" && <li className="list-more">{list.more}</li>}
    </ul>
  );
}
