import { type Decoded, dataUrl, list, record, text } from "../shared/decode";

export const STATUSES = ["OPEN", "IN PROGRESS", "WAITING FOR PLAYER", "WAITING FOR SUPPORT", "RESOLVED", "CLOSED"];
export const APPEAL = "Punishment appeal";
export const CATEGORIES = ["Technical support", APPEAL, "Account", "Payments", "Other"] as const;

// Any mark at all makes a note internal: a database may well send 1 for true.
const messages = list(record({ author: text, at: text, text, internal: Boolean, attachment: dataUrl, filename: text }));

export const ticket = record({
  id: text,
  subject: text,
  status: text,
  player: text,
  punishment: text,
  // The staff's notes are dropped at the door, so that no part of the page can show one.
  messages: (value) => messages(value).filter(({ internal }) => !internal),
});
export type Ticket = Decoded<typeof ticket>;

/** What a new ticket needs besides its first message. */
export interface Topic {
  subject: string;
  category: string;
  punishment: string;
}

export function isComplete({ subject, category, punishment }: Topic): boolean {
  return subject.trim() !== "" && (category !== APPEAL || punishment.trim() !== "");
}
