// Texts for thrown values: an error's own message, or the caller's text for anything else.

export function thrownText(error: unknown, otherwise: string): string {
  return error instanceof Error && error.message !== "" ? error.message : otherwise;
}
