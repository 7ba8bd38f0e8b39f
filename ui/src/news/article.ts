import { type Answer, type JsonCall, serverError } from "../shared/api";
import { epochMs } from "../shared/dates";
import { type Decoded, flag, type Instant, instant, record, text } from "../shared/decode";
import { matchesSearch } from "../shared/text";

export const KINDS = ["News", "Changelog", "Announcement"] as const;
export const ALL_KINDS = "All";

export const article = record({
  id: text,
  title: text,
  body: text,
  kind: text,
  status: text,
  date: instant,
  featured: flag,
  hasImage: flag,
  publishedAt: instant,
  // Any value at all: it is only compared with its predecessor.
  updatedAt: (value) => JSON.stringify(value),
});
export type Article = Decoded<typeof article>;

export const NEWS_CALL: JsonCall = {
  timeoutMs: 10_000,
  failure: (answer) => explanation(answer) || `API ${answer.status}`,
};

function explanation(answer: Answer): string {
  try {
    return serverError(answer);
  } catch {
    return "";
  }
}

/** Among equally new articles, the first. */
export function newest(articles: Article[]): Article | undefined {
  const time = ({ publishedAt }: Article) => epochMs(publishedAt) ?? 0;
  return [...articles].sort((a, b) => time(b) - time(a))[0];
}

export function passesFilter(article: Article, kind: string, search: string): boolean {
  return (kind === ALL_KINDS || kind === article.kind) && matchesSearch([article.title, article.body], search);
}

/** When the article was published, or is going to be. */
export function publication({ status, date, publishedAt }: Article): Instant {
  return status === "Scheduled" && date !== null ? date : publishedAt;
}
