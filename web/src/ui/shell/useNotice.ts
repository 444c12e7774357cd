// The short notice: one text at a time, gone 8000 ms after it was shown. A new text
// replaces the old one and starts the time again; the same text again changes nothing.

import { useCallback, useEffect, useState } from "react";

export const NOTICE_MS = 8000;

export interface Notice {
  readonly text: string | null;
  notify(text: string): void;
  dismiss(): void;
}

export function useNotice(): Notice {
  const [shown, setShown] = useState<{ text: string; serial: number } | null>(null);

  const notify = useCallback((text: string) => {
    setShown((current) => (current?.text === text ? current : { text, serial: (current?.serial ?? 0) + 1 }));
  }, []);
  const dismiss = useCallback(() => setShown(null), []);

  const serial = shown?.serial;
  useEffect(() => {
    if (serial === undefined) return;
    const timer = setTimeout(dismiss, NOTICE_MS);
    return () => clearTimeout(timer);
  }, [serial, dismiss]);

  return { text: shown?.text ?? null, notify, dismiss };
}
