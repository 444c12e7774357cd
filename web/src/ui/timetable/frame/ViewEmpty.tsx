// What a view shows when there is nothing to show yet: a text and where to go.

import { Link } from "@tanstack/react-router";

export interface ViewLink {
  /** A path of the application; not every page is known to this part of the code. */
  readonly to: string;
  readonly label: string;
}

export const BUILD_LINK: ViewLink = { to: "/timetable", label: "時間割を組む →" };
export const HOME_LINK: ViewLink = { to: "/", label: "はじめに戻る" };

export function ViewEmpty({ text, links }: { text: string; links: readonly ViewLink[] }) {
  return (
    <div className="view-empty">
      <p>{text}</p>
      <p className="view-empty-links">
        {links.map((link) => (
          <Link key={link.to} to={link.to}>
            {link.label}
          </Link>
        ))}
      </p>
    </div>
  );
}
