import type { Language, TextKey } from "../i18n";
import { errorText } from "./text";

/** A failure that the page words itself, in whichever language is current when it is shown. */
export class WordedError extends Error {
  constructor(
    readonly key: TextKey,
    readonly suffix = "",
  ) {
    super(key + suffix);
  }
}

/** What the player reads; empty for no failure. Texts from a server or the native side are shown as they came. */
export function failureText(failure: unknown, t: Language["t"]): string {
  return failure instanceof WordedError ? t(failure.key) + failure.suffix : errorText(failure ?? "");
}

/** For `.catch(ignore)`, where a failure changes nothing. */
export function ignore(): void {}
