// The shell's commands that replace the whole store: loading the sample school and
// erasing everything. Both ask first when something could be lost.

import type { ConfirmRequest } from "./appActions";

export interface StoreCommandContext {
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
export async function loadSample(context: StoreCommandContext): Promise<boolean> {
  if (context.hasData() && !(await context.confirm(LOAD_SAMPLE_CONFIRMATION))) return false;
  context.loadSampleData();
  context.notify("サンプルデータを入れました。時間割も組んであります。");
  context.focusMain();
  return true;
}

/** Always asks, even with nothing to lose: the command says it cannot be undone. */
export async function resetAll(context: StoreCommandContext): Promise<boolean> {
  if (!(await context.confirm(RESET_CONFIRMATION))) return false;
  context.reset();
  context.notify("すべて消しました。");
  context.goHome();
  return true;
}
