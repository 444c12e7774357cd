import type { EngineLoadState } from "../engine/enginePlace";

const TEXTS: Record<EngineLoadState, string> = {
  "not-loaded": "計算エンジン: 読み込み中…",
  ready: "計算エンジン: 準備完了",
  failed: "計算エンジンを読み込めませんでした",
};

export function EngineStatusLine({ state }: { state: EngineLoadState }) {
  return (
    <p role="status" className={`engine-status engine-status-${state}`}>
      {TEXTS[state]}
    </p>
  );
}
