// The desktop host's command interface. It exists only inside the desktop window; the
// same screens in a plain browser find no host and fall back to the web's own means.

export interface SolneaHost {
  /** Rejects with an Error whose message is the host's failure text. */
  invoke(command: string, args?: Record<string, unknown>): Promise<unknown>;
}

declare global {
  interface Window {
    readonly solneaHost?: SolneaHost;
  }
}

export function desktopHost(): SolneaHost | undefined {
  return typeof window === "undefined" ? undefined : window.solneaHost;
}
