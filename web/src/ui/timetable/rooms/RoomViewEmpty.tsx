// What the room view says before there are rooms or a timetable. Unlike the other
// views, the rest of the room view stays usable below it.

import { Link } from "@tanstack/react-router";
import { EmptyState } from "../../shell/PageFrame";

const NO_ROOMS =
  "まだ教室がありません。下の「教室を足す」か、「1 準備する」の教室で登録すると、ここに教室別の表が出ます。";
const NO_TIMETABLE =
  "まだ時間割がありません。教室の名前を直す・まとめる・足す・消すは、いまでもできます。コマごとの表と重なりは、「2 組む」で時間割を組むと出ます。";

export function RoomViewEmpty({ hasRooms, hasTimetable }: { hasRooms: boolean; hasTimetable: boolean }) {
  if (hasRooms && hasTimetable) return null;
  return (
    <div className="no-print">
      {hasRooms ? (
        <EmptyState text={NO_TIMETABLE} links={<Link to="/timetable">時間割を組む →</Link>} />
      ) : (
        <EmptyState text={NO_ROOMS} links={<Link to="/setup/rooms">準備の「教室」を開く</Link>} />
      )}
    </div>
  );
}
