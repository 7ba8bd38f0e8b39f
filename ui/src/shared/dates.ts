import type { Instant } from "./decode";
import { NO_VALUE } from "./text";

const STYLES = {
  dateTime: (date, language) => date.toLocaleString(language),
  shortDateTime: (date, language) => date.toLocaleString(language, { dateStyle: "short", timeStyle: "short" }),
  day: (date, language) => date.toLocaleDateString(language),
  longDay: (date, language) => date.toLocaleDateString(language, { dateStyle: "long" }),
} satisfies Record<string, (date: Date, language: string) => string>;

/** Milliseconds since the epoch; null when the value is missing or does not parse. */
export function epochMs(value: Instant): number | null {
  const time = new Date(value ?? Number.NaN).getTime();
  return Number.isNaN(time) ? null : time;
}

/** In local time; a dash when the value is missing or does not parse. */
export function formatDate(value: Instant, language: string, style: keyof typeof STYLES = "dateTime"): string {
  const time = epochMs(value);
  return time === null ? NO_VALUE : STYLES[style](new Date(time), language);
}
