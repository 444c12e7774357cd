// The verification behind tt_verify: an object with the store and the timetable's
// cells in, the bare list of violations out, or the error envelope for input of the
// wrong shape.

import type { ErrorEnvelope } from "./generate";
import { readVerificationInput } from "./storeReader";
import { verify, type Violation } from "./verify";

export function verifyInput(input: unknown): Violation[] | ErrorEnvelope {
  const read = readVerificationInput(input);
  if (!read.ok) return { error: `入力を読めません: ${read.error}`, ok: false };
  return verify(read.value.store, read.value.cells);
}
