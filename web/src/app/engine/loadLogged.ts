// A failed engine load is worth a line in the console for the developer: the user
// sees only the fallback to the built-in implementations or the screens' own notice.
// The load's error is a whole sentence that already says what failed, so it is logged
// as it stands (a prefix here repeated "計算エンジンを読み込めませんでした").

import type { EnginePlace, EngineStatus } from "./enginePlace";

export async function loadLogged(place: EnginePlace): Promise<EngineStatus> {
  return logIfFailed(await place.load());
}

export function logIfFailed(loaded: EngineStatus): EngineStatus {
  if (loaded.state === "failed") console.error(loaded.error);
  return loaded;
}
