// Printing the page: the desktop host opens the system's print dialog; where it cannot,
// or where there is no host (a plain browser), the web view's own print is used.

interface HostCommands {
  invoke(command: string, args: Record<string, unknown>): Promise<unknown>;
}

function hostOf(win: Window): HostCommands | undefined {
  const host = (win as Window & { solneaHost?: Partial<HostCommands> }).solneaHost;
  return typeof host?.invoke === "function" ? (host as HostCommands) : undefined;
}

const PRINT_FAILED = "印刷の窓を出せませんでした。";

export async function printPage(win: Window = window): Promise<void> {
  const host = hostOf(win);
  if (host === undefined) {
    win.print();
    return;
  }
  try {
    await host.invoke("print_page", {});
  } catch (error) {
    console.error(PRINT_FAILED, error);
    win.print();
  }
}
