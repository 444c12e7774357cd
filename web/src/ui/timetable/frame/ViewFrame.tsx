// The frame of the class, teacher and room views: heading, the view's lead, the tabs
// between the views, the view's own controls, and printing.

import { Link } from "@tanstack/react-router";
import type { ReactNode } from "react";
import { printPage } from "./printPage";
import "../views.css";

export interface ViewFrameProps {
  readonly lead: string;
  /** A title that only the paper shows. */
  readonly printTitle?: string;
  readonly controls?: ReactNode;
  readonly canPrint: boolean;
  readonly printNote: string;
  readonly children: ReactNode;
}

const TABS = [
  { to: "/timetable/class", label: "クラス別" },
  { to: "/timetable/teacher", label: "教員別" },
  { to: "/timetable/room", label: "教室別" },
] as const;

export function ViewFrame({ lead, printTitle, controls, canPrint, printNote, children }: ViewFrameProps) {
  return (
    <section className="timetable-view">
      <header className="view-header no-print">
        <h1>時間割を見る・印刷する</h1>
        <p className="lead">{lead}</p>
      </header>
      {printTitle && <h1 className="print-only print-title">{printTitle}</h1>}
      <div className="view-toolbar no-print">
        <nav className="view-tabs" aria-label="表の種類">
          {TABS.map((tab) => (
            <Link key={tab.to} to={tab.to} className="view-tab" activeProps={{ "aria-current": "page" }}>
              {tab.label}
            </Link>
          ))}
        </nav>
        {controls}
        <div className="view-print">
          <button type="button" className="button button-primary" disabled={!canPrint} onClick={() => void printPage()}>
            印刷する
          </button>
          <span className="view-print-note">{printNote}</span>
        </div>
      </div>
      {children}
    </section>
  );
}
