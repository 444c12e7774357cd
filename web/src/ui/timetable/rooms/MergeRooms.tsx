// 教室の授業を、別の教室へまとめて移す: choose source rooms and a target, see what
// the move would do, and move after confirming.

import { useId } from "react";
import { mergePreview, roomTexts, type MergePreview, type RoomEdits, type RoomSummary } from "../../../app/rooms";
import { useCommands } from "../../../app/commands";
import { useAppState } from "../../../app/state/AppStateProvider";
import type { Store } from "../../../model";

export interface MergeChoice {
  readonly sources: readonly string[];
  readonly target: string;
  readonly removeSources: boolean;
}

export const NO_MERGE: MergeChoice = { sources: [], target: "", removeSources: true };

export interface MergeRoomsProps {
  readonly summary: RoomSummary;
  readonly edits: RoomEdits;
  /** The choice and the open state live with the view: the room list can start a move. */
  readonly open: boolean;
  readonly onToggle: (open: boolean) => void;
  readonly choice: MergeChoice;
  readonly onChoice: (choice: MergeChoice) => void;
}

function mergeTexts(store: Store, choice: MergeChoice): roomTexts.MergeTexts {
  const name = (id: string) => store.rooms.find((room) => room.id === id)?.name ?? id;
  return {
    sources: roomTexts.sourceNames(choice.sources.map(name)),
    target: name(choice.target),
    hasTimetable: store.timetable.length > 0,
    removeSources: choice.removeSources,
  };
}

export function MergeRooms({ summary, edits, open, onToggle, choice, onChoice }: MergeRoomsProps) {
  const store = useAppState();
  const { confirm } = useCommands();
  const id = useId();
  const ready = choice.sources.length > 0 && choice.target !== "";
  const preview = ready ? mergePreview(store, choice.sources, choice.target, choice.removeSources) : null;
  const texts = mergeTexts(store, choice);
  const status = preview ? roomTexts.mergeStatus(preview, texts) : { text: roomTexts.MERGE_STATUS_EMPTY, warning: false };
  async function merge(preview: MergePreview) {
    if (!(await confirm(roomTexts.mergeRequest(preview, texts)))) return;
    edits.apply(preview.edit, roomTexts.mergeMessage(preview, texts));
    onChoice({ ...choice, sources: [] });
  }
  const toggleSource = (roomId: string, on: boolean) =>
    onChoice({ ...choice, sources: on ? [...choice.sources, roomId] : choice.sources.filter((s) => s !== roomId) });

  return (
    <details className="room-section no-print" open={open} onToggle={(event) => onToggle(event.currentTarget.open)} id="room-merge">
      <summary>教室の授業を、別の教室へまとめて移す</summary>
      <p className="note">
        仮に分けてある教室（体育館1・体育館2 など）を、実際の教室の数に合わせるときに使います。移す元の教室を使う授業が、すべて移り先の教室になります。
      </p>
      <fieldset className="merge-sources">
        <legend>移す元の教室（いくつでも）</legend>
        {summary.rows
          .filter((row) => row.room.id !== choice.target)
          .map((row) => (
            <label key={row.room.id}>
              <input
                type="checkbox"
                checked={choice.sources.includes(row.room.id)}
                onChange={(event) => toggleSource(row.room.id, event.target.checked)}
              />
              {row.room.name}（授業 {row.assignmentCount} 件）
            </label>
          ))}
      </fieldset>
      <div className="merge-target">
        <label htmlFor={`${id}-target`}>移り先の教室</label>
        <select
          id={`${id}-target`}
          value={choice.target}
          onChange={(event) =>
            onChoice({
              ...choice,
              target: event.target.value,
              sources: choice.sources.filter((s) => s !== event.target.value),
            })
          }
        >
          <option value="">えらんでください</option>
          {summary.rows.map((row) => (
            <option key={row.room.id} value={row.room.id}>
              {row.room.name}
            </option>
          ))}
        </select>
      </div>
      <label className="merge-remove">
        <input
          type="checkbox"
          checked={choice.removeSources}
          onChange={(event) => onChoice({ ...choice, removeSources: event.target.checked })}
        />
        移したあと、空になった移す元の教室を消す
      </label>
      <p className={status.warning ? "merge-status warning" : "merge-status"} role="status">
        {status.text}
      </p>
      <button
        type="button"
        className="button button-primary"
        disabled={preview === null}
        onClick={() => preview && void merge(preview)}
      >
        確かめて移す
      </button>
    </details>
  );
}
