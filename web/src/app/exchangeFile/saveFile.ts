// Saving a file the user keeps: through the host's save dialog in the desktop window,
// else as a download of the browser.

import { desktopHost, type SolneaHost } from "./host";

const BASE64_PIECE = 32768;
const DOWNLOAD_RELEASE_MS = 1000;

/**
 * Answers whether the file was saved. A cancelled dialog is not saved; a failed host
 * call is logged and counts as not saved (the host shows write failures itself).
 */
export async function saveFile(
  fileName: string,
  contents: string | Uint8Array,
  mediaType: string,
  host: SolneaHost | undefined = desktopHost(),
): Promise<boolean> {
  const bytes = typeof contents === "string" ? new TextEncoder().encode(contents) : contents;
  if (host === undefined) {
    offerDownload(fileName, bytes, mediaType);
    return true;
  }
  try {
    const answer = await host.invoke("save_file", { defaultName: fileName, contentsBase64: toBase64(bytes) });
    return answer === true;
  } catch (error) {
    console.error("ファイルを保存できませんでした。", error);
    return false;
  }
}

/** Standard Base64 with padding; converted piece by piece so no call gets too many arguments. */
export function toBase64(bytes: Uint8Array): string {
  let binary = "";
  for (let start = 0; start < bytes.length; start += BASE64_PIECE) {
    binary += String.fromCharCode(...bytes.subarray(start, start + BASE64_PIECE));
  }
  return btoa(binary);
}

function offerDownload(fileName: string, bytes: Uint8Array, mediaType: string): void {
  const url = URL.createObjectURL(new Blob([bytes as BlobPart], { type: mediaType }));
  const link = document.createElement("a");
  link.href = url;
  link.download = fileName;
  link.style.display = "none";
  document.body.append(link);
  link.click();
  link.remove();
  setTimeout(() => URL.revokeObjectURL(url), DOWNLOAD_RELEASE_MS);
}
