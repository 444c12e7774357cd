// The commands the shell offers every screen: asking for confirmation, showing a short
// notice, opening the import dialog, loading the sample and erasing everything. The
// shell provides them; screens only use them. ("Action" is a reducer record, see
// state/actions.ts; a command is what a screen asks the shell to do.)

import { createContext, useContext } from "react";

export interface ConfirmRequest {
  readonly title: string;
  /** One entry per paragraph. */
  readonly body: readonly string[];
  readonly confirmLabel: string;
  /** "やめる" when absent. */
  readonly cancelLabel?: string;
  /** The confirm button is shown as a dangerous action. */
  readonly danger?: boolean;
}

export interface Commands {
  /** Answers true for yes, false for no (cancel or Escape). */
  confirm(request: ConfirmRequest): Promise<boolean>;
  notify(text: string): void;
  openImport(): void;
  /** Answers whether the sample was loaded. */
  loadSample(): Promise<boolean>;
  /** Answers whether everything was erased. */
  resetAll(): Promise<boolean>;
}

const CommandsContext = createContext<Commands | null>(null);

export const CommandsProvider = CommandsContext.Provider;

export function useCommands(): Commands {
  const actions = useContext(CommandsContext);
  if (actions === null) throw new Error("useCommands needs an CommandsProvider above it");
  return actions;
}

// The two commands that replace the whole store: loading the sample school and erasing
// everything. Both ask first when something could be lost.

export interface CommandContext {
  confirm(request: ConfirmRequest): Promise<boolean>;
  notify(text: string): void;
  /** Whether the user has entered anything. */
  hasData(): boolean;
  loadSampleData(): void;
  reset(): void;
  goHome(): void;
  focusMain(): void;
}

const KEEP_A_COPY = "残しておきたいときは、先に「ファイル」→「ファイルに書き出す」で控えを取ってください。";

export const LOAD_SAMPLE_CONFIRMATION: ConfirmRequest = {
  title: "サンプルデータを入れますか？",
  body: ["いま入っているデータ（準備の内容と時間割）は、サンプルデータに置き換わります。", KEEP_A_COPY],
  confirmLabel: "置き換えてサンプルを入れる",
  danger: true,
};

export const RESET_CONFIRMATION: ConfirmRequest = {
  title: "すべて消しますか？",
  body: ["準備で入れた内容と時間割を消して、最初の状態に戻します。元には戻せません。", KEEP_A_COPY],
  confirmLabel: "すべて消す",
  danger: true,
};

/** Asks only when data is present; an untouched store takes the sample at once. */
export async function loadSample(context: CommandContext): Promise<boolean> {
  if (context.hasData() && !(await context.confirm(LOAD_SAMPLE_CONFIRMATION))) return false;
  context.loadSampleData();
  context.notify("サンプルデータを入れました。時間割も組んであります。");
  context.focusMain();
  return true;
}

/** Always asks, even with nothing to lose: the command says it cannot be undone. */
export async function resetAll(context: CommandContext): Promise<boolean> {
  if (!(await context.confirm(RESET_CONFIRMATION))) return false;
  context.reset();
  context.notify("すべて消しました。");
  context.goHome();
  return true;
}
