// Identifiers of records made by the application: kind, hyphen, random UUID.
// They are opaque and never contain ":" or "|", which composite keys use as separators.

export type IdKind =
  | "class"
  | "subject"
  | "teacher"
  | "room"
  | "assignment"
  | "cp"
  | "program"
  | "group"
  | "adjacency";

export function newId(kind: IdKind): string {
  return `${kind}-${randomPart()}`;
}

function randomPart(): string {
  if (typeof globalThis.crypto?.randomUUID === "function") return globalThis.crypto.randomUUID();
  // Without a UUID source: 8 random base-36 characters.
  let text = "";
  for (let i = 0; i < 8; i++) text += Math.floor(Math.random() * 36).toString(36);
  return text;
}
