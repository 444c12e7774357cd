// The frame of every page but the timetable views: heading, lead, optional actions
// beside them, then the content. Setup pages carry the list of setup steps above.

import type { ReactNode } from "react";
import { SetupStepsPanel } from "../progress/SetupStepsPanel";

interface PageFrameProps {
  title: string;
  lead?: ReactNode;
  actions?: ReactNode;
  /** A setup page: the setup-steps panel goes above the heading. */
  setup?: boolean;
  children?: ReactNode;
}

export function PageFrame({ title, lead, actions, setup = false, children }: PageFrameProps) {
  return (
    <div className="page">
      {setup && <SetupStepsPanel />}
      <header className="page-header">
        <div className="page-heading">
          <h1>{title}</h1>
          {lead !== undefined && <p className="lead">{lead}</p>}
        </div>
        {actions !== undefined && <div className="page-actions">{actions}</div>}
      </header>
      {children}
    </div>
  );
}

/** A centred text with optional action links under it. */
export function EmptyState({ text, links }: { text: ReactNode; links?: ReactNode }) {
  return (
    <div className="empty-state">
      <p>{text}</p>
      {links !== undefined && <div className="empty-state-links">{links}</div>}
    </div>
  );
}
