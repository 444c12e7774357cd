// "/start/curriculum": from a curriculum table read by an AI assistant to a whole school and
// a built timetable, in five steps on one page. Nothing is sent anywhere by the page.

import { createLazyRoute, Link, useNavigate } from "@tanstack/react-router";
import { useId, useMemo, useState } from "react";
import { hasData } from "../../app/progress/setupSteps";
import { useAppDispatch, useAppState } from "../../app/state/AppStateProvider";
import { useCommands } from "../../app/commands";
import { readCurriculumAnswer } from "../../app/curriculum/curriculumAnswer";
import { CURRICULUM_PROMPT } from "../../app/curriculum/curriculumPrompt";
import { columnPlans, combineTables, gradeChoice, weekCapacity } from "../../app/curriculum/startColumns";
import { buildStartStore, reportLines } from "../../app/curriculum/startStore";
import { windowStorage, writeStartSummary } from "../../app/curriculum/startSummary";
import { useCurriculum, useCurriculumDispatch } from "../../app/curriculum/useCurriculum";
import { ExportButton } from "../exchange/ExportButton";
import { PageFrame } from "../shell/PageFrame";
import { AnswerStep, List, Step } from "./AnswerStep";
import { ChoiceStep } from "./ChoiceStep";
import { copyText } from "../shell/copyText";
import { defaultDraft, fieldNumber, INITIAL_SETTINGS, periodsOf, type StartDraft, type StartSettings } from "./startDraft";
import "./start.css";

export function StartCurriculumPage() {
  const state = useAppState();
  const dispatch = useAppDispatch();
  const documents = useCurriculum().documents;
  const curriculumDispatch = useCurriculumDispatch();
  const { notify, confirm } = useCommands();
  const navigate = useNavigate();

  const [text, setText] = useState("");
  const [fileNames, setFileNames] = useState<string[]>([]);
  const trimmed = text.trim();
  const reading = useMemo(
    () => (trimmed === "" ? undefined : readCurriculumAnswer(trimmed, { now: new Date().toISOString(), newId: () => crypto.randomUUID() })),
    [trimmed],
  );
  const tables = useMemo(() => (reading?.ok ? reading.tables : []), [reading]);

  const [settings, setSettings] = useState<StartSettings>(INITIAL_SETTINGS);
  const [storedDraft, setDraft] = useState<StartDraft>(() => defaultDraft([]));
  // A new reading starts from its own default choice and takes the first school name it gives.
  const draft = storedDraft.tables === tables ? storedDraft : defaultDraft(tables);
  const [namedBy, setNamedBy] = useState<readonly unknown[]>(tables);
  if (namedBy !== tables) {
    setNamedBy(tables);
    const schoolName = tables.find((table) => table.schoolName !== "")?.schoolName;
    if (schoolName !== undefined) setSettings((current) => ({ ...current, schoolName }));
  }

  const periodsPerDay = useMemo(() => periodsOf(settings), [settings]);
  const capacity = weekCapacity(periodsPerDay);
  const homeroomPeriods = fieldNumber(settings.homeroom, 0, 5);
  const loadTarget = fieldNumber(settings.load, 4, 30);
  const combined = useMemo(() => (tables.length === 0 ? undefined : combineTables(tables, draft.chosen)), [tables, draft.chosen]);
  const plans = useMemo(
    () => (combined === undefined ? [] : columnPlans(combined, { periodsPerDay, homeroomPeriods, classCounts: draft.classCounts })),
    [combined, periodsPerDay, homeroomPeriods, draft.classCounts],
  );
  const juniorHigh = combined?.document.schoolType === "juniorhigh";
  const built = useMemo(
    () => (combined === undefined ? undefined : buildStartStore(plans, { schoolName: settings.schoolName, periodsPerDay, loadTarget, juniorHigh })),
    [plans, settings.schoolName, periodsPerDay, loadTarget, juniorHigh],
  );

  const change = (patch: Partial<StartDraft>) => setDraft({ ...draft, ...patch });
  const dataPresent = hasData(state);
  const canBuild = built !== undefined && built.store.classes.length > 0 && capacity > 0;

  const start = async () => {
    if (!canBuild || !reading?.ok) return;
    const names = new Set(tables.map((table) => table.document.name));
    const replaced = documents.filter((document) => names.has(document.name)).length;
    const store = built.store;
    const yes = await confirm({
      title: dataPresent ? "いまのデータを置き換えて、準備データを作りますか？" : "準備データを作りますか？",
      body: [
        ...(dataPresent
          ? ["いま入っているデータ（準備の内容と時間割）は、教育課程表から作ったデータに置き換わります。", "残しておきたいときは、先に「ファイル」→「ファイルに書き出す」で控えを取ってください。"]
          : []),
        `学級 ${store.classes.length}、科目 ${store.subjects.length}、仮の教員 ${store.teachers.length} 人を作り、続けて時間割を自動で組みます。`,
        ...(replaced > 0 ? [`同じ名前の教育課程表の書類（${replaced} 件）は、いま読んだものに置き換えます。`] : []),
      ],
      confirmLabel: dataPresent ? "置き換えて作る" : "作って、時間割を組む",
      danger: dataPresent,
    });
    if (!yes) return;
    performance.mark("curriculum-start-confirmed");
    dispatch({ type: "replaceStore", payload: { store, otherExtensions: {} } });
    curriculumDispatch({ type: "replaceDocumentsByName", payload: tables.map((table) => table.document) });
    const fractions = built.fractions.map((line) => `端数: ${line}`);
    writeStartSummary(windowStorage(), [...reportLines(built, true), ...fractions]);
    notify("準備データを作りました。時間割を組みます。");
    await navigate({ to: "/timetable", search: { auto: true } });
  };

  return (
    <div className="start-page">
      <Link to="/" className="start-back-link">
        ← 「はじめに」へ戻る
      </Link>
    <PageFrame
      title="教育課程表から始める"
      lead="自分の学校の教育課程表（PDF や紙の写真）を、ふだん使っている AI に読ませて、時間割の準備データを作ります。教員は仮の名前（「国語1」など）で作るので、名簿が無くても試せます。"
    >
      <div className="start-steps">
        <PromptStep />
        <Step number={2} title="AI に教育課程表と一緒に渡す">
          <ol className="start-substeps">
            <li>ふだん使っている AI（ChatGPT・Claude・Gemini など）のチャットを開きます。</li>
            <li>教育課程表の PDF か写真を添付します。何枚あっても、一度に渡せます。</li>
            <li>コピーした文を貼り付けて、送ります。</li>
          </ol>
          <p className="field-note">
            AI は、JSON（AI が返す、決まった形の文字。<code>{"{"}</code> で始まり <code>{"}"}</code> で終わります）を返します。その返事をコピーして、手順3へ進みます。
          </p>
          <div className="start-note">
            <p>今年度の時間割には、学年ごとに別の表が要ることがあります。</p>
            <p>
              教育課程表が入学年度ごとに分かれている学校では、1年は今年度入学生の表、2年は前の年度の入学生の表、3年はその前の年度の入学生の表を使います。学科ごとに表が分かれていれば、それも全部渡してください。どの表のどの学年を使うかは、手順4で選べます。
            </p>
            <p>返事が長くて途中で止まったときは、「続き」と送ると、残りの表が返ってきます。</p>
          </div>
        </Step>
        <AnswerStep
          text={text}
          fileNames={fileNames}
          reading={reading}
          onText={(next, names = []) => {
            setText(next);
            setFileNames(names);
          }}
        />
        <ChoiceStep
          tables={tables}
          draft={draft}
          settings={settings}
          combined={combined}
          plans={plans}
          capacity={capacity}
          onBase={(base) => change({ base, chosen: gradeChoice(tables, base === "" ? undefined : Number(base)) })}
          onGrade={(table, grade, chosen) =>
            change({
              chosen: draft.chosen.map((grades, at) =>
                at !== table ? grades : chosen ? [...grades, grade].sort((a, b) => a - b) : grades.filter((each) => each !== grade),
              ),
            })
          }
          onClassCount={(label, count) => change({ classCounts: { ...draft.classCounts, [label]: count } })}
          onSettings={(patch) => setSettings({ ...settings, ...patch })}
        />
        <Step number={5} title="準備データを作る">
          {built === undefined ? (
            <p className="field-note">手順3で JSON が読めると、ここから作れます。</p>
          ) : (
            <>
              <div aria-live="polite">
                <List lines={reportLines(built, false)} />
              </div>
              {dataPresent && (
                <div className="start-replace">
                  <p className="start-result-title">いまのデータを置き換えます。</p>
                  <p>
                    このパソコンには、もう準備のデータが入っています。残しておきたいときは、先にファイルへ書き出してください（ファイルには教員名が入ります）。
                  </p>
                  <ExportButton onExported={(fileName) => notify(`${fileName} を書き出しました。`)} />
                </div>
              )}
              <BuildButton enabled={canBuild} onPress={() => void start()} />
            </>
          )}
        </Step>
      </div>
      <p className="page-foot">
        貼り付けた JSON と作ったデータは、このパソコンの中だけに保存され、外へは送られません。<Link to="/about">このアプリについて</Link>
      </p>
    </PageFrame>
    </div>
  );
}

function BuildButton({ enabled, onPress }: { enabled: boolean; onPress(): void }) {
  const hintId = useId();
  return (
    <div className="start-build">
      <button type="button" className="button button-primary" disabled={!enabled} aria-describedby={hintId} onClick={onPress}>
        準備データを作って、時間割を組む
      </button>
      <p id={hintId} className="field-note">
        {enabled
          ? "押すと、確かめの後に準備データを作り、「2 組む」へ進んで自動で組みます。作った後も、準備の画面で1つずつ直せます。"
          : "クラスの数と時限数を 1 以上にすると、押せるようになります。"}
      </p>
    </div>
  );
}

function PromptStep() {
  const { notify } = useCommands();
  return (
    <Step number={1} title="プロンプトをコピーする">
      <p>プロンプトは、AI への頼みごとを書いた文です。下のボタンでコピーします。</p>
      <button
        type="button"
        className="button button-primary"
        onClick={() =>
          void copyText(CURRICULUM_PROMPT).then((copied) =>
            notify(copied ? "プロンプトをコピーしました。AI のチャットに貼り付けてください。" : "コピーできませんでした。文を選んで、手でコピーしてください。"),
          )
        }
      >
        プロンプトをコピーする
      </button>
      <div className="start-caution">
        <p className="start-result-title">AI に渡すのは教育課程表だけにしてください。</p>
        <p>名簿や成績など、個人の情報は渡さないでください。このアプリから AI へ送ることはありません。</p>
      </div>
      <details>
        <summary>プロンプトの全文を見る</summary>
        <textarea className="start-prompt" aria-label="プロンプトの全文" readOnly rows={14} value={CURRICULUM_PROMPT} />
      </details>
    </Step>
  );
}

export const Route = createLazyRoute("/start/curriculum")({ component: StartCurriculumPage });
