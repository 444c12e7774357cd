// JSON reading as strict as the engine's reader, so that the built-in validator refuses
// exactly the texts the engine refuses. Beyond the grammar, which JSON.parse checks, the
// engine refuses duplicate member names, nesting deeper than 512 levels, numbers too
// large for a double and \u escapes that leave half of a surrogate pair.

const MAX_JSON_DEPTH = 512;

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

// The tokens those checks need: strings, brackets and numbers. Blanks, commas, colons
// and the literals true, false and null are passed over by the search.
const TOKEN = /"[^"\\]*(?:\\.[^"\\]*)*"|[{}[\]]|-?[0-9][-+.0-9eE]*/g;

/** Scans a text that JSON.parse accepted for what the engine refuses on top of it. */
function breaksEngineLimits(text: string): boolean {
  const open: (Set<string> | null)[] = []; // member names of each open object; null for a list
  TOKEN.lastIndex = 0;
  for (let match = TOKEN.exec(text); match !== null; match = TOKEN.exec(text)) {
    const token = match[0];
    const first = token[0];
    if (first === '"') {
      const content = decodedString(token.slice(1, -1));
      if (content === undefined) return true;
      const names = open[open.length - 1];
      if (names && isFollowedByColon(text, TOKEN.lastIndex)) {
        if (names.has(content)) return true;
        names.add(content);
      }
    } else if (first === "{" || first === "[") {
      if (open.length >= MAX_JSON_DEPTH) return true;
      open.push(first === "{" ? new Set() : null);
    } else if (first === "}" || first === "]") {
      open.pop();
    } else if (!Number.isFinite(Number(token))) {
      return true;
    }
  }
  return false;
}

function isFollowedByColon(text: string, from: number): boolean {
  let at = from;
  while (text[at] === " " || text[at] === "\t" || text[at] === "\n" || text[at] === "\r") at++;
  return text[at] === ":";
}

const ESCAPED: Readonly<Record<string, string>> = { '"': '"', "\\": "\\", "/": "/", b: "\b", f: "\f", n: "\n", r: "\r", t: "\t" };

/**
 * The content of a string from its text between the quotes, or undefined when a \u
 * escape of a high surrogate is not directly followed by one of a low surrogate, or a
 * low one comes alone. Raw characters need no check: the text reaches here well formed.
 */
function decodedString(raw: string): string | undefined {
  const escape = raw.indexOf("\\");
  if (escape === -1) return raw;
  let content = raw.slice(0, escape);
  let awaitingLow = false;
  for (let at = escape; at < raw.length; at++) {
    const char = raw[at]!;
    if (char !== "\\") {
      if (awaitingLow) return undefined;
      content += char;
      continue;
    }
    const kind = raw[++at]!;
    if (kind !== "u") {
      if (awaitingLow) return undefined;
      content += ESCAPED[kind]!;
      continue;
    }
    const unit = Number.parseInt(raw.slice(at + 1, at + 5), 16);
    at += 4;
    const isHigh = unit >= 0xd800 && unit <= 0xdbff;
    const isLow = unit >= 0xdc00 && unit <= 0xdfff;
    if (awaitingLow ? !isLow : isLow) return undefined;
    awaitingLow = isHigh;
    content += String.fromCharCode(unit);
  }
  return awaitingLow ? undefined : content;
}
