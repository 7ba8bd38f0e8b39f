import { type Decoded, flag, instant, list, number, optional, record, text } from "../shared/decode";

const message = record({
  id: text,
  author: text,
  avatarId: text,
  time: instant,
  text,
  own: flag,
  hearted: flag,
  hearts: number,
  reply: optional(record({ id: text, author: text, text })),
  replyUnavailable: flag,
});
export type ChatMessage = Decoded<typeof message>;

export const channel = record({ public: list(message), interactions: flag });

/** `fresh`, with each unchanged message as the object it was before, so that only what changed is drawn again. */
export function keepUnchanged(earlier: ChatMessage[], fresh: ChatMessage[]): ChatMessage[] {
  const known = new Map(earlier.map((message) => [JSON.stringify(message), message]));
  return fresh.map((message) => known.get(JSON.stringify(message)) ?? message);
}

export const elementId = (messageId: string) => `chat-message-${messageId}`;
