// The paper of the per-class, per-teacher and per-room sheets: A4 portrait with
// 12 mm at top and bottom and 10 mm at the sides. The rule is in the document only
// while such a view is shown; elsewhere the print dialog chooses the paper.

import { useEffect } from "react";

const PAGE_RULE_ID = "timetable-print-page";
const PAGE_RULE = "@page { size: A4 portrait; margin: 12mm 10mm; }";

let users = 0;

export function usePrintPageRule(active: boolean): void {
  useEffect(() => {
    if (!active) return;
    users++;
    addRule();
    return () => {
      users--;
      if (users === 0) document.getElementById(PAGE_RULE_ID)?.remove();
    };
  }, [active]);
}

function addRule(): void {
  if (document.getElementById(PAGE_RULE_ID) !== null) return;
  const style = document.createElement("style");
  style.id = PAGE_RULE_ID;
  style.textContent = PAGE_RULE;
  document.head.append(style);
}
