// Pages whose screens are not built yet: each shows its frame, title and lead, and the
// setup pages their place in the setup chain, but offers nothing that does not work.
// A screen that is built takes its route over in routes.ts and leaves this table.

import { createLazyRoute } from "@tanstack/react-router";
import type { ReactNode } from "react";
import { SetupStepBar } from "../progress/SetupStepBar";
import { PageFrame } from "./PageFrame";

interface PendingPage {
  readonly title: string;
  readonly lead?: ReactNode;
  /** A setup page: its previous and next routes in the setup chain. */
  readonly setup?: { previous?: string; next: string; nextLabel?: string };
}

const PENDING_PAGES = {
  "/setup/basic": {
    title: "基本設定",
    lead: "学校名、学年数、曜日ごとのコマ数を決めます。土曜・日曜は 0 にすると授業なしになります。この後の画面の「月1限」などの選択肢は、ここで決めたコマ数から作られます。",
    setup: { next: "/setup/curriculum" },
  },
  "/setup/curriculum": {
    title: "教育課程表",
    lead: "課程・学科ごとに、科目と週のコマ数を決めます。右の科目の一覧からドラッグして、課程に足したり外したりできます。",
    setup: { previous: "/setup/basic", next: "/setup/classes" },
  },
  "/setup/classes": {
    title: "学級",
    lead: "学年ごとに、クラス数をまとめて足します。ここで作った学級が、授業割り当てと時間割の表の列になります。",
    setup: { previous: "/setup/curriculum", next: "/setup/rooms" },
  },
  "/setup/rooms": {
    title: "教室",
    lead: "ふつうの教室と特別教室を登録します。授業割り当てで、授業に使う教室として選べるようになります。教室ごとの1週間や、教室の授業をまとめて移すのは、「3 見る・印刷する」の教室別でできます。",
    setup: { previous: "/setup/classes", next: "/setup/teachers" },
  },
  "/setup/teachers": {
    title: "教員",
    lead: "氏名と担当の教科を登録します。授業を入れない時間と、同じ授業を何コマまで続けてよいかも、教員ごとに決められます。時間割を組むときと、衝突を調べるときに使います。",
    setup: { previous: "/setup/rooms", next: "/setup/assignments" },
  },
  "/setup/subjects": {
    title: "教科（任意）",
    lead: "教科を1つずつ足したり直したりします。教育課程表で科目を入れていれば、ここは開かなくても時間割を組めます。表に出す短い名前や、ふだん使う教室を直したいときに使います。",
    setup: { previous: "/setup/basic", next: "/setup/rooms" },
  },
  "/setup/assignments": {
    title: "授業割り当て",
    lead: "どの学級に、誰が、どの教科を、週に何コマ教えるかを決めます。合同授業や、曜日と時限を決めておく授業もここで入れます。ここまで入れたら、時間割を組めます。",
    setup: { previous: "/setup/teachers", next: "/setup/rules" },
  },
  "/setup/rules": {
    title: "科目ごとの決まり",
    lead: "授業を1件ずつ開かずに、科目ごとに、続きコマ・合同の授業・教員の人数をまとめて決めます。決めるものが無ければ、そのまま次へ進めます。",
    setup: { previous: "/setup/assignments", next: "/setup/adjacency" },
  },
  "/setup/adjacency": {
    title: "続きの決まり",
    lead: "「実習のあとに体育を続けない」「探究と HR は続けたい」のように、同じクラスの同じ日に、となり合う時限で続けたくない科目・続けたい科目を決めます。入れなくても時間割は組めます。",
    setup: { previous: "/setup/rules", next: "/setup/pullout" },
  },
  "/setup/pullout": {
    title: "取り出し",
    lead: "特別支援学級などに、ふだんは別々のクラスにいる生徒を、ある時間だけ集めて行う授業（取り出し）を決めます。取り出しが無い学校は、入れなくてかまいません。",
    setup: { previous: "/setup/adjacency", next: "/setup/fixed" },
  },
  "/setup/fixed": {
    title: "先に決めるコマ",
    lead: "HR や実習のように、動かせない授業のコマを先に決めます。ここで決めたコマは、自動で組むときに動きません。決まっているコマを先に入れておくほど、動かす授業が減るので、案が実際の事情に合いやすくなり、計算も速くなります。決めるものが無ければ、そのまま次へ進めます。",
    setup: { previous: "/setup/pullout", next: "/timetable/", nextLabel: "2 組む へ進む →" },
  },
  "/start/curriculum": {
    title: "教育課程表から始める",
    lead: "自分の学校の教育課程表（PDF や紙の写真）を、ふだん使っている AI に読ませて、時間割の準備データを作ります。教員は仮の名前（「国語1」など）で作るので、名簿が無くても試せます。",
  },
} satisfies Record<string, PendingPage>;

export type PendingRouteId = keyof typeof PENDING_PAGES;

function PendingPageView({ page }: { page: PendingPage }) {
  return (
    <PageFrame setup={page.setup !== undefined} title={page.title} lead={page.lead}>
      {page.setup && <SetupStepBar {...page.setup} />}
    </PageFrame>
  );
}

export function pendingRoute<Id extends PendingRouteId>(id: Id) {
  const page: PendingPage = PENDING_PAGES[id];
  return createLazyRoute(id)({ component: () => <PendingPageView page={page} /> });
}
