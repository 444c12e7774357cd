// After a command that replaced what the page shows, the focus may sit on nothing (the
// button that had it is gone). Then it goes to the main region, so keyboard and screen
// reader users continue from the new content instead of the top of the document.

export const MAIN_ID = "main";

const FOCUS_DELAY_MS = 100;

export function focusMainSoon(): void {
  setTimeout(() => {
    const active = document.activeElement;
    if (active !== null && active !== document.body) return;
    const main = document.getElementById(MAIN_ID);
    if (main === null) return;
    if (!main.hasAttribute("tabindex")) main.tabIndex = -1;
    main.focus({ preventScroll: true });
  }, FOCUS_DELAY_MS);
}
