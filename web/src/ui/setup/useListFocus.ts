// Where the focus goes when a row of a list is deleted with the keyboard: to the same
// control of the row that takes its place, else of the row before, else to the list's
// heading, so that it never falls back to the top of the page.

import { useEffect, useRef } from "react";

export interface ListFocus {
  /** The list's heading (give it tabIndex -1). */
  heading(element: HTMLElement | null): void;
  /** The control of a row that keeps the focus. */
  item(id: string): (element: HTMLElement | null) => void;
  /** Call before removing the row at `index` of the rows as shown. */
  afterRemoving(rows: readonly { id: string }[], index: number): void;
}

export function useListFocus(): ListFocus {
  const headingElement = useRef<HTMLElement | null>(null);
  const items = useRef(new Map<string, HTMLElement>());
  const pending = useRef<string | null | undefined>(undefined);

  useEffect(() => {
    if (pending.current === undefined) return;
    const target = pending.current === null ? undefined : items.current.get(pending.current);
    pending.current = undefined;
    (target ?? headingElement.current)?.focus();
  });

  return {
    heading: (element) => {
      headingElement.current = element;
    },
    item: (id) => (element) => {
      if (element) items.current.set(id, element);
      else items.current.delete(id);
    },
    afterRemoving: (rows, index) => {
      pending.current = (rows[index + 1] ?? rows[index - 1])?.id ?? null;
    },
  };
}
