// What the room view says before there are rooms or a timetable.

import { Link } from "@tanstack/react-router";
import { BUILD_LINK } from "../frame/ViewEmpty";

const NO_ROOMS =
  "まだ教室がありません。下の「教室を足す」か、「1 準備する」の教室で登録すると、ここに教室別の表が出ます。";
const NO_TIMETABLE =
  "まだ時間割がありません。教室の名前を直す・まとめる・足す・消すは、いまでもできます。コマごとの表と重なりは、「2 組む」で時間割を組むと出ます。";
const ROOMS_SETUP: string = "/setup/rooms";

/** Unlike the other views' empty state, the rest of the room view stays usable below it. */
export function RoomViewEmpty({ hasRooms, hasTimetable }: { hasRooms: boolean; hasTimetable: boolean }) {
  if (hasRooms && hasTimetable) return null;
  const [text, link] = hasRooms ? [NO_TIMETABLE, BUILD_LINK] : [NO_ROOMS, { to: ROOMS_SETUP, label: "準備の「教室」を開く" }];
  return (
    <div className="view-empty no-print">
      <p>{text}</p>
      <p className="view-empty-links">
        <Link to={link.to}>{link.label}</Link>
      </p>
    </div>
  );
}
