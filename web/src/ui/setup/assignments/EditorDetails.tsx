// The editor's detailed settings, read by the solver: the session split, the rooms used
// together with the main room, two sessions on one day, and the link partners.

import { useId, useState } from "react";
import { sessionText, type RecordIndex } from "../../../app/checks";
import { detailsSummary, type AssignmentForm } from "../../../app/setup/assignmentForm";
import { noPartnersText, partnerCandidates, partnerText, partnerWarnings } from "../../../app/setup/linkPartners";
import { sessionChoices, splitKey } from "../../../app/setup/sessionChoices";
import { useAppState } from "../../../app/state/AppStateProvider";
import type { Assignment } from "../../../model";
import { SetupField } from "../SetupField";
import { CheckList } from "./CheckList";

interface EditorDetailsProps {
  form: AssignmentForm;
  /** The split the editor stands on. */
  lengths: readonly number[];
  /** The lesson edited; undefined for a new one. */
  edited: Assignment | undefined;
  index: RecordIndex;
  onChange(fields: Partial<AssignmentForm>): void;
}

export function EditorDetails({ form, lengths, edited, index, onChange }: EditorDetailsProps) {
  const { assignments, rooms, settings } = useAppState();
  const [open, setOpen] = useState(
    edited !== undefined &&
      (lengths.some((length) => length > 1) || form.roomIds.length !== 1 || form.allowSameDay || form.partnerIds.length > 0),
  );
  const [showAll, setShowAll] = useState(false);
  const summaryId = useId();
  const mainRoom = form.roomIds[0] ?? "";
  const summary = detailsSummary(form, lengths);
  const candidates = partnerCandidates(assignments, edited?.id ?? null, form.classIds, new Set(form.partnerIds), showAll);
  const otherLessons = assignments.length - (edited === undefined ? 0 : 1);
  const chosenPartners = form.partnerIds.flatMap((id) => index.assignments.get(id) ?? []);
  const edit = { weeklyPeriods: form.weeklyPeriods, sessionLengths: lengths, teacherIds: form.teacherIds };

  return (
    <details className="editor-details" open={open} onToggle={(event) => setOpen(event.currentTarget.open)}>
      <summary aria-describedby={summary === "" ? undefined : summaryId}>
        くわしい設定（2時間続き・教室を足す・同時に動かす）
        {summary !== "" && (
          <span id={summaryId} className="editor-details-now">
            {summary}
          </span>
        )}
      </summary>
      <div className="setup-fields">
        <p className="setup-field-hint">
          ここの設定は、「2 組む」の新しい組み方が読みます。実習の2時間続き、2つの部屋を使う授業、選択科目のように同じ時間に分かれて受ける授業を入れられます。
        </p>
        <SetupField
          label="回の切り方"
          hint="同じ日には1回が基本です。教員から「続けて」と依頼のあった授業だけ、何コマ続きで何回にするかを選びます。「2+2」は、2コマ続きが週2回です。"
        >
          {(control) => (
            <select {...control} value={splitKey(lengths)} onChange={(event) => onChange({ split: event.target.value })}>
              {sessionChoices(form.weeklyPeriods, settings.periodsPerDay).map((choice) => (
                <option key={splitKey(choice)} value={splitKey(choice)}>
                  {splitKey(choice)}（{sessionText(choice)}）
                </option>
              ))}
            </select>
          )}
        </SetupField>
        <CheckList
          legend="いっしょに使う教室（上の「教室」に足す分）"
          hint={mainRoom === "" ? "先に、上の「教室」を選んでください。" : "この授業のあいだ、選んだ教室はすべて、ほかの授業では使えなくなります。"}
          choices={rooms.filter((room) => room.id !== mainRoom).map((room) => ({ id: room.id, label: room.name }))}
          chosen={form.roomIds.slice(1)}
          disabled={mainRoom === ""}
          empty="足せる教室がありません。"
          onChange={(extra) => onChange({ roomIds: [mainRoom, ...extra] })}
        />
        <label className="setup-check">
          <input type="checkbox" checked={form.allowSameDay} onChange={(event) => onChange({ allowSameDay: event.target.checked })} />
          同じ日に2回あってよい（例外の指定。ふつうは切のままにします。入れると、離れた時限に同じ授業が入っても減点しません）
        </label>
        <CheckList
          legend="同時に動かす授業（同じコマに置く相手）"
          hint="選択科目のように、同じ時間に分かれて受ける授業を選びます。選んだ授業は、いつも同じコマに置かれ、クラスや教室が重なっても衝突にしません。週コマ数と回の切り方は、そろえてください。"
          layout="scroll"
          choices={candidates.shown.map((partner) => ({ id: partner.id, label: partnerText(index, partner) }))}
          chosen={form.partnerIds}
          empty={noPartnersText(otherLessons)}
          onChange={(partnerIds) => onChange({ partnerIds })}
        />
        {(candidates.hidden > 0 || showAll) && (
          <label className="setup-check">
            <input type="checkbox" checked={showAll} onChange={(event) => setShowAll(event.target.checked)} />
            ほかのクラスの授業も出す
          </label>
        )}
        {chosenPartners.flatMap((partner) =>
          partnerWarnings(index, partner, edit).map((warning) => (
            <p key={`${partner.id}-${warning}`} className="setup-field-error" role="alert">
              {warning}
            </p>
          )),
        )}
      </div>
    </details>
  );
}
