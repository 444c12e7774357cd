// A number field's text as typed, settled by its rule when the field is left: the text
// then shows what was read, or the field says why it cannot be read.

import { useRef, useState, type RefObject } from "react";
import { readCount, type CountRange } from "../../app/setup/countEntry";

export interface CountDraft {
  readonly text: string;
  setText(text: string): void;
  readonly error: string | undefined;
  readonly range: CountRange;
  readonly ref: RefObject<HTMLInputElement | null>;
  /** The number read, or null after showing why it cannot be read. */
  settle(): number | null;
}

export function useCountDraft(initial: string, range: CountRange): CountDraft {
  const [text, setText] = useState(initial);
  const [error, setError] = useState<string>();
  const ref = useRef<HTMLInputElement>(null);
  return {
    text,
    setText: (next) => {
      setText(next);
      setError(undefined);
    },
    error,
    range,
    ref,
    settle: () => {
      const reading = readCount(text, range);
      if ("error" in reading) {
        setError(reading.error);
        return null;
      }
      setError(undefined);
      setText(String(reading.value));
      return reading.value;
    },
  };
}
