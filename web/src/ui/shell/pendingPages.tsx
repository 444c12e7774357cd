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
  "/setup/teachers": {
    title: "教員",
    lead: "氏名と担当の教科を登録します。授業を入れない時間と、同じ授業を何コマまで続けてよいかも、教員ごとに決められます。時間割を組むときと、衝突を調べるときに使います。",
    setup: { previous: "/setup/rooms", next: "/setup/assignments" },
  },
  "/setup/rules": {
    title: "科目ごとの決まり",
    lead: "授業を1件ずつ開かずに、科目ごとに、続きコマ・合同の授業・教員の人数をまとめて決めます。決めるものが無ければ、そのまま次へ進めます。",
    setup: { previous: "/setup/assignments", next: "/setup/adjacency" },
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
