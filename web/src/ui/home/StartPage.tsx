// The start page: four ways to begin, and the three stages of the work.

import { Link, useNavigate } from "@tanstack/react-router";
import type { ReactNode } from "react";
import { useCommands } from "../../app/commands";
import { PageFrame } from "../shell/PageFrame";

const STAGES: readonly [string, string][] = [
  ["準備する", "学校の基本設定、教育課程表、学級、教室、教員、授業割り当てを入れます。"],
  ["組む", "ボタン1つで時間割を組みます。気になるコマは、押して入れ替えられます。"],
  ["見る・印刷する", "クラス別・教員別の表で確かめて、印刷します。"],
];

export function StartPage() {
  const commands = useCommands();
  const navigate = useNavigate();
  const trySample = async () => {
    if (await commands.loadSample()) await navigate({ to: "/timetable" });
  };
  return (
    <PageFrame
      title="時間割を、自動で組む"
      lead="学級・教員・授業を入れると、教員や教室が重ならないように時間割を組みます。組んだ後は、コマを1つずつ入れ替えて直せます。"
    >
      <section aria-labelledby="start-choices">
        <h2 id="start-choices">どこから始めますか</h2>
        <ul className="choices">
          <Choice
            title="サンプルで試す"
            description="架空の学校（3学年・24クラス）のデータを入れて、組み上がった時間割をすぐに見られます。"
          >
            <button type="button" className="button button-primary" onClick={() => void trySample()}>
              試してみる
            </button>
          </Choice>
          <Choice title="自分の学校のデータを入れる" description="基本設定から順に、学級・教室・教員・授業を入れていきます。">
            <Link to="/setup" className="button">
              準備を始める
            </Link>
          </Choice>
          <Choice
            title="教育課程表から始める"
            description="自分の学校の教育課程表を AI に読ませて、準備データを作ります。教員は仮の名前で作るので、すぐ試せます。"
          >
            <Link to="/start/curriculum" className="button">
              手順を見る
            </Link>
          </Choice>
          <Choice
            title="ファイルから続きを開く"
            description="前に書き出したファイル（.timetable.json）を読み込んで、続きから作業します。"
          >
            <button type="button" className="button" onClick={commands.openImport}>
              ファイルを選ぶ
            </button>
          </Choice>
        </ul>
      </section>
      <section aria-labelledby="start-flow">
        <h2 id="start-flow">作業の流れ</h2>
        <ol className="flow">
          {STAGES.map(([title, text], index) => (
            <li key={title} className="flow-stage">
              <span className="step-mark" aria-hidden="true">
                {index + 1}
              </span>
              <div>
                <h3>{title}</h3>
                <p>{text}</p>
              </div>
            </li>
          ))}
        </ol>
      </section>
    </PageFrame>
  );
}

function Choice({ title, description, children }: { title: string; description: string; children: ReactNode }) {
  return (
    <li className="card choice">
      <h3>{title}</h3>
      <p>{description}</p>
      <div className="choice-action">{children}</div>
    </li>
  );
}
