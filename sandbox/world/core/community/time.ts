export const minutesAgo = (minutes: number) => new Date(Date.now() - minutes * 60_000);
export const daysAgo = (days: number) => minutesAgo(days * 24 * 60);

/** Tickets and reports carry their times as finished text. */
export function displayTime(time = new Date()): string {
  return time.toLocaleString("en-GB", { dateStyle: "medium", timeStyle: "short" });
}
