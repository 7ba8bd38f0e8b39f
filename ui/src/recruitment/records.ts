import { type Decoded, flag, list, record, text } from "../shared/decode";

const question = record({ id: text, label: text, kind: text, required: flag, options: text });
const position = record({ id: text, title: text, description: text, open: flag, questions: list(question) });
const application = record({
  id: text,
  title: text,
  status: text,
  answers: list(record({ label: text, value: text })),
  messages: list(record({ author: text, text })),
});

export const overview = record({ positions: list(position), applications: list(application) });

export type Question = Decoded<typeof question>;
export type Position = Decoded<typeof position>;
export type Application = Decoded<typeof application>;
export type Overview = Decoded<typeof overview>;

/** The entered texts by question id. A question left untouched has no entry. */
export type Answers = ReadonlyMap<string, string>;
