// JSON reading as strict as the engine's reader, so that the built-in validator refuses
// exactly the texts the engine refuses. Beyond the grammar, which JSON.parse checks, the
// engine refuses duplicate member names, nesting deeper than 512 levels, numbers too
// large for a double and \u escapes that leave half of a surrogate pair.

export const MAX_JSON_DEPTH = 512;

export type StrictJson = { ok: true; value: unknown } | { ok: false };

export function parseStrictJson(text: string): StrictJson {
  let value: unknown;
  try {
    value = JSON.parse(text);
  } catch {
    return { ok: false };
  }
  return breaksEngineLimits(text) ? { ok: false } : { ok: true, value };
}

/** Scans a text that JSON.parse accepted for what the engine refuses on top of it. */
function breaksEngineLimits(text: string): boolean {
  const open: (Set<string> | null)[] = []; // member names of each open object; null for a list
  for (let at = 0; at < text.length; ) {
    const char = text[at]!;
    if (char === '"') {
      const end = stringEnd(text, at);
      const content = decodedString(text, at + 1, end - 1);
      if (content === undefined) return true;
      const names = open[open.length - 1];
      if (names && isFollowedByColon(text, end)) {
        if (names.has(content)) return true;
        names.add(content);
      }
      at = end;
    } else if (char === "{" || char === "[") {
      if (open.length >= MAX_JSON_DEPTH) return true;
      open.push(char === "{" ? new Set() : null);
      at++;
    } else if (char === "}" || char === "]") {
      open.pop();
      at++;
    } else if (char === "-" || (char >= "0" && char <= "9")) {
      const end = numberEnd(text, at);
      if (!Number.isFinite(Number(text.slice(at, end)))) return true;
      at = end;
    } else {
      at++;
    }
  }
  return false;
}

/** The index after the closing quote of the string that starts at `start`. */
function stringEnd(text: string, start: number): number {
  let at = start + 1;
  while (at < text.length && text[at] !== '"') at += text[at] === "\\" ? 2 : 1;
  return at + 1;
}

function numberEnd(text: string, start: number): number {
  let at = start;
  while (at < text.length && "+-.0123456789eE".includes(text[at]!)) at++;
  return at;
}

function isFollowedByColon(text: string, from: number): boolean {
  let at = from;
  while (text[at] === " " || text[at] === "\t" || text[at] === "\n" || text[at] === "\r") at++;
  return text[at] === ":";
}

const ESCAPED: Readonly<Record<string, string>> = { '"': '"', "\\": "\\", "/": "/", b: "\b", f: "\f", n: "\n", r: "\r", t: "\t" };

/**
 * The content of a string between `from` and `to`, or undefined when a \u escape of a
 * high surrogate is not directly followed by one of a low surrogate, or a low one comes
 * alone. Raw characters need no check: the text reaches here well formed.
 */
function decodedString(text: string, from: number, to: number): string | undefined {
  const escape = text.indexOf("\\", from);
  if (escape === -1 || escape >= to) return text.slice(from, to);
  let content = text.slice(from, escape);
  let awaitingLow = false;
  for (let at = escape; at < to; at++) {
    const char = text[at]!;
    if (char !== "\\") {
      if (awaitingLow) return undefined;
      content += char;
      continue;
    }
    const kind = text[++at]!;
    if (kind !== "u") {
      if (awaitingLow) return undefined;
      content += ESCAPED[kind]!;
      continue;
    }
    const unit = Number.parseInt(text.slice(at + 1, at + 5), 16);
    at += 4;
    const isHigh = unit >= 0xd800 && unit <= 0xdbff;
    const isLow = unit >= 0xdc00 && unit <= 0xdfff;
    if (awaitingLow ? !isLow : isLow) return undefined;
    awaitingLow = isHigh;
    content += String.fromCharCode(unit);
  }
  return awaitingLow ? undefined : content;
}
