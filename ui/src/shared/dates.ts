import type { Instant } from "./decode";
import { NO_VALUE } from "./text";

const DAY = { year: "numeric", month: "numeric", day: "numeric" } as const;

// Named by their parts: the web view of macOS 11.0 to 11.2 ignores `dateStyle` and `timeStyle`.
const STYLES = {
  dateTime: { ...DAY, hour: "numeric", minute: "numeric", second: "numeric" },
  shortDateTime: { year: "numeric", month: "2-digit", day: "2-digit", hour: "2-digit", minute: "2-digit" },
  day: DAY,
  longDay: { year: "numeric", month: "long", day: "numeric" },
} satisfies Record<string, Intl.DateTimeFormatOptions>;

type Style = keyof typeof STYLES;

// Making a formatter costs far more than using one, and a long chat formats a thousand dates at a time.
const formatters = new Map<string, Intl.DateTimeFormat>();

function formatter(language: string, style: Style): Intl.DateTimeFormat {
  const key = `${language} ${style}`;
  const format = formatters.get(key) ?? new Intl.DateTimeFormat(language, STYLES[style]);
  formatters.set(key, format);
  return format;
}

/** Milliseconds since the epoch; null when the value is missing or does not parse. */
export function epochMs(value: Instant): number | null {
  const time = new Date(value ?? Number.NaN).getTime();
  return Number.isNaN(time) ? null : time;
}

/** In local time; a dash when the value is missing or does not parse. */
export function formatDate(value: Instant, language: string, style: Style = "dateTime"): string {
  const time = epochMs(value);
  return time === null ? NO_VALUE : formatter(language, style).format(time);
}
