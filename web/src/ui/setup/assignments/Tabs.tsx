// Tabs with the keyboard behaviour of a tab list: one Tab stop, the arrow keys, Home and
// End move between the tabs and show the tab reached.

import { useId, useRef, type KeyboardEvent, type ReactNode } from "react";

interface TabsProps<Key extends string> {
  tabs: readonly { readonly key: Key; readonly label: string }[];
  current: Key;
  onChange(key: Key): void;
  /** Shown between the tab list and the panel. */
  guide?: ReactNode;
  children: ReactNode;
}

export function Tabs<Key extends string>({ tabs, current, onChange, guide, children }: TabsProps<Key>) {
  const id = useId();
  const buttons = useRef(new Map<Key, HTMLButtonElement>());
  const onKeyDown = (event: KeyboardEvent, at: number) => {
    const to =
      event.key === "ArrowRight" ? (at + 1) % tabs.length
      : event.key === "ArrowLeft" ? (at - 1 + tabs.length) % tabs.length
      : event.key === "Home" ? 0
      : event.key === "End" ? tabs.length - 1
      : null;
    if (to === null) return;
    event.preventDefault();
    const key = tabs[to]!.key;
    onChange(key);
    buttons.current.get(key)?.focus();
  };
  return (
    <>
      <div className="tabs" role="tablist">
        {tabs.map((tab, at) => (
          <button
            key={tab.key}
            ref={(element) => {
              if (element) buttons.current.set(tab.key, element);
              else buttons.current.delete(tab.key);
            }}
            id={`${id}-${tab.key}`}
            type="button"
            role="tab"
            className="tab"
            aria-selected={tab.key === current}
            aria-controls={`${id}-panel`}
            tabIndex={tab.key === current ? 0 : -1}
            onClick={() => onChange(tab.key)}
            onKeyDown={(event) => onKeyDown(event, at)}
          >
            {tab.label}
          </button>
        ))}
      </div>
      {guide}
      <div id={`${id}-panel`} role="tabpanel" aria-labelledby={`${id}-${current}`}>
        {children}
      </div>
    </>
  );
}
