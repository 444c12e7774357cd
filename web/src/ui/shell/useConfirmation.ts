// The one pending confirmation. A new request replaces the pending one, which is
// answered no so that its caller does not wait forever.

import { useCallback, useRef, useState } from "react";
import type { ConfirmRequest } from "../../app/commands";

export interface Confirmation {
  readonly request: ConfirmRequest | null;
  confirm(request: ConfirmRequest): Promise<boolean>;
  answer(yes: boolean): void;
}

export function useConfirmation(): Confirmation {
  const [request, setRequest] = useState<ConfirmRequest | null>(null);
  const resolver = useRef<((yes: boolean) => void) | null>(null);

  const settle = useCallback((yes: boolean) => {
    const resolve = resolver.current;
    resolver.current = null;
    resolve?.(yes);
  }, []);

  const confirm = useCallback(
    (next: ConfirmRequest) => {
      settle(false);
      setRequest(next);
      return new Promise<boolean>((resolve) => {
        resolver.current = resolve;
      });
    },
    [settle],
  );

  const answer = useCallback(
    (yes: boolean) => {
      setRequest(null);
      settle(yes);
    },
    [settle],
  );

  return { request, confirm, answer };
}
