// Loading for the places that fall back to built-in implementations: a failed load is
// only worth a line in the console, since the user sees no difference.

import type { EnginePlace, EngineStatus } from "./enginePlace";

export async function loadLogged(place: EnginePlace): Promise<EngineStatus> {
  const loaded = await place.load();
  if (loaded.state === "failed") console.error("計算エンジンを読み込めませんでした:", loaded.error);
  return loaded;
}
