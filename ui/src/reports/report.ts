import { type Decoded, imageDataUrl, record, text } from "../shared/decode";

export const STATUSES = ["OPEN", "INVESTIGATING", "RESOLVED", "DISMISSED"];
export const CATEGORIES = ["Cheating", "Harassment", "Griefing", "Scam", "Other"] as const;

export const report = record({
  id: text,
  target: text,
  category: text,
  status: text,
  created: text,
  description: text,
  evidence: imageDataUrl,
  result: text,
});
export type Report = Decoded<typeof report>;

/** A report as it is sent. */
export interface Draft {
  target: string;
  category: string;
  text: string;
  /** The screenshot as a data URL, or empty. */
  attachment: string;
}

export const EMPTY_DRAFT: Draft = { target: "", category: CATEGORIES[0], text: "", attachment: "" };
