import { LANGUAGES, type LanguageCode } from "./languages";
import { translations } from "./translations";

// A map, so that a text from the server such as "constructor" finds no inherited row.
const rows = new Map<string, readonly string[]>(Object.entries(translations));

/** The table's text for `english`, or `english` itself where the table has none. */
export function translate(language: LanguageCode, english: string): string {
  const column = LANGUAGES.findIndex(({ code }) => code === language) - 1;
  return rows.get(english)?.[column] ?? english;
}

/** Like `translate`, but a text outside the table has a Czech form of its own. */
export function translatePair(language: LanguageCode, english: string, czech: string): string {
  return language === "cs-CZ" && !rows.has(english) ? czech : translate(language, english);
}
