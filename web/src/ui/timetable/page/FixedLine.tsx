// How many periods are fixed, where to fix more, and whether they all hold their lessons.

import { Link } from "@tanstack/react-router";

export function FixedLine({ count, line }: { count: number; line: string }) {
  return (
    <p className="fixed-line">
      <Link to="/setup/fixed" className="fixed-link">
        固定 {count} コマ<span className="fixed-link-note">「先に決めるコマ」を開く</span>
      </Link>
      {line !== "" && <span>{line}</span>}
    </p>
  );
}
