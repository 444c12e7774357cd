// "/setup/basic": the school name, the number of grades and the periods of each day.
// The form is an unsaved copy of the settings; it follows the saved settings whenever
// they change, also from elsewhere (an import, the sample).

import { createLazyRoute, useNavigate } from "@tanstack/react-router";
import { useRef, useState } from "react";
import {
  basicDraft,
  GRADE_RANGE,
  isBasicDraftDirty,
  isWeekend,
  periodRange,
  readBasicDraft,
  settleField,
  type BasicField,
} from "../../../app/setup/basicSettings";
import { useAppDispatch, useAppState } from "../../../app/state/AppStateProvider";
import { DAY_KEYS, DAY_LABELS, type Settings } from "../../../model";
import { SetupStepBar } from "../../progress/SetupStepBar";
import { PageFrame } from "../../shell/PageFrame";
import { CountInput } from "../CountInput";
import { SetupField } from "../SetupField";
import "../setup.css";

const NEXT = "/setup/curriculum";

type Errors = Partial<Record<BasicField, string>>;

export function BasicSettingsPage() {
  const { settings } = useAppState();
  const dispatch = useAppDispatch();
  const navigate = useNavigate();
  const [saved, setSaved] = useState(settings);
  const [draft, setDraft] = useState(() => basicDraft(settings));
  const [errors, setErrors] = useState<Errors>({});
  const fields = useRef(new Map<BasicField, HTMLInputElement>());
  if (saved !== settings) {
    setSaved(settings);
    setDraft(basicDraft(settings));
    setErrors({});
  }
  const dirty = isBasicDraftDirty(draft, settings);

  const edit = (field: BasicField, text: string) => setDraft((old) => ({ ...old, [field]: text }));
  const settle = (field: BasicField) => {
    const settled = settleField(field, draft[field]);
    if ("error" in settled) {
      setErrors((old) => ({ ...old, [field]: settled.error }));
      return;
    }
    edit(field, settled.text);
    setErrors(({ [field]: _settled, ...rest }) => rest);
  };

  /** Sends the copy; false when a field cannot be read, whose message then shows. */
  const save = (): boolean => {
    const read = readBasicDraft(draft);
    if ("errors" in read) {
      setErrors(read.errors);
      const first = (["grades", ...DAY_KEYS] as const).find((field) => read.errors[field] !== undefined);
      if (first) fields.current.get(first)?.focus();
      return false;
    }
    dispatch({ type: "updateSettings", payload: read.values });
    return true;
  };

  const countField = (field: Exclude<BasicField, "schoolName">) => ({
    ref: (element: HTMLInputElement | null) => {
      if (element) fields.current.set(field, element);
    },
    text: draft[field],
    onText: (text: string) => edit(field, text),
    onBlur: () => settle(field),
  });

  return (
    <PageFrame
      setup
      title="基本設定"
      lead="学校名、学年数、曜日ごとのコマ数を決めます。土曜・日曜は 0 にすると授業なしになります。この後の画面の「月1限」などの選択肢は、ここで決めたコマ数から作られます。"
    >
      <div className="setup-columns">
        <section className="setup-panel" aria-labelledby="basic-form-title">
          <h2 id="basic-form-title">基本設定</h2>
          <form
            className="setup-fields"
            onSubmit={(event) => {
              event.preventDefault();
              if (dirty) save();
              else void navigate({ to: NEXT });
            }}
          >
            <SetupField label="学校名">
              {(control) => (
                <input {...control} type="text" value={draft.schoolName} onChange={(event) => edit("schoolName", event.target.value)} />
              )}
            </SetupField>
            <SetupField label="学年数" error={errors.grades}>
              {(control) => <CountInput {...control} {...countField("grades")} range={GRADE_RANGE} />}
            </SetupField>
            <div className="basic-days">
              {DAY_KEYS.map((day) => (
                <SetupField key={day} label={`${DAY_LABELS[day]}曜`} hint={isWeekend(day) ? "0=休日" : undefined} error={errors[day]}>
                  {(control) => <CountInput {...control} {...countField(day)} range={periodRange(day)} />}
                </SetupField>
              ))}
            </div>
            <div>
              <button type="submit" className="button button-primary">
                {dirty ? "保存する" : "次へ：教育課程表 →"}
              </button>
            </div>
          </form>
        </section>
        <SavedValues settings={settings} />
      </div>
      <SetupStepBar next={NEXT} dirty={dirty} save={save} />
    </PageFrame>
  );
}

function SavedValues({ settings }: { settings: Settings }) {
  return (
    <section className="setup-panel" aria-labelledby="basic-saved-title">
      <h2 id="basic-saved-title">保存済みの値</h2>
      <dl className="setup-values">
        <dt>学校名</dt>
        <dd>{settings.schoolName}</dd>
        <dt>学年数</dt>
        <dd>{settings.grades}</dd>
        {DAY_KEYS.map((day) => {
          const count = settings.periodsPerDay[day];
          return [
            <dt key={`${day}-label`}>{DAY_LABELS[day]}</dt>,
            <dd key={`${day}-value`}>{count === 0 ? "休日" : `${count}限`}</dd>,
          ];
        })}
      </dl>
    </section>
  );
}

export const Route = createLazyRoute("/setup/basic")({ component: BasicSettingsPage });
