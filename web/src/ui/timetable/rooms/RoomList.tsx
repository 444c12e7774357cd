// 教室の一覧: the counts and one row per room with its usage and its buttons.

import { roomTypeLabel, type RoomSummary } from "../../../app/rooms";

export interface RoomListProps {
  readonly summary: RoomSummary;
  readonly hasTimetable: boolean;
  /** The room's block can be shown (it exists when a timetable does). */
  readonly onShowBlock?: (roomId: string) => void;
  readonly onEdit: (roomId: string) => void;
  readonly onMove: (roomId: string) => void;
}

export function RoomList({ summary, hasTimetable, onShowBlock, onEdit, onMove }: RoomListProps) {
  const { rows } = summary;
  return (
    <section className="room-section no-print" aria-labelledby="room-list-title">
      <h2 id="room-list-title">教室の一覧</h2>
      <ul className="room-counts">
        <li>教室 {rows.length} 室</li>
        <li>
          重なりのあるコマ {summary.overlapTotal} コマ
          {hasTimetable && (summary.overlapTotal > 0 ? "（要確認）" : "（問題なし）")}
        </li>
        <li>使われていない教室 {summary.unusedRooms.length} 室</li>
        <li>教室の入っていない授業 {summary.roomlessAssignments.length} 件</li>
      </ul>
      {rows.length > 0 && (
        <div className="table-scroll">
          <table className="room-table">
            <thead>
              <tr>
                {["教室", "種類", "授業", "週のコマ数", "重なり", "編集"].map((title) => (
                  <th key={title} scope="col">
                    {title}
                  </th>
                ))}
              </tr>
            </thead>
            <tbody>
              {rows.map((row) => (
                <tr key={row.room.id}>
                  <th scope="row">
                    {onShowBlock ? (
                      <button type="button" className="link-button" onClick={() => onShowBlock(row.room.id)}>
                        {row.room.name}
                      </button>
                    ) : (
                      row.room.name
                    )}
                  </th>
                  <td>{roomTypeLabel(row.room.type)}</td>
                  <td>{row.assignmentCount === 0 ? "使われていません" : `${row.assignmentCount} 件`}</td>
                  <td>
                    週 {row.usedPeriods} コマ／全 {row.totalPeriods} コマ
                  </td>
                  <td className={row.overlapSlots > 0 ? "warning-text" : undefined}>
                    {row.overlapSlots > 0 ? `重なり ${row.overlapSlots} コマ` : "なし"}
                  </td>
                  <td>
                    <div className="room-table-buttons">
                      <button
                        type="button"
                        className="button button-small"
                        onClick={() => onEdit(row.room.id)}
                        aria-label={`${row.room.name}を直す・消す`}
                      >
                        直す・消す
                      </button>
                      <button
                        type="button"
                        className="button button-small"
                        disabled={row.assignmentCount === 0 || rows.length < 2}
                        onClick={() => onMove(row.room.id)}
                        aria-label={`${row.room.name}の授業を移す`}
                      >
                        授業を移す
                      </button>
                    </div>
                  </td>
                </tr>
              ))}
            </tbody>
          </table>
        </div>
      )}
    </section>
  );
}
