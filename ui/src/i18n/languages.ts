/** In the order of the picker and of the translation table's columns. English has no column: it is the key. */
export const LANGUAGES = [
  { code: "en-GB", flag: "🇬🇧", name: "English (UK)" },
  { code: "cs-CZ", flag: "🇨🇿", name: "Čeština" },
  { code: "sk-SK", flag: "🇸🇰", name: "Slovenčina" },
  { code: "ru-RU", flag: "🇷🇺", name: "Русский" },
  { code: "uk-UA", flag: "🇺🇦", name: "Українська" },
  { code: "ja-JP", flag: "🇯🇵", name: "日本語" },
] as const;

export type LanguageCode = (typeof LANGUAGES)[number]["code"];

export const DEFAULT_LANGUAGE = LANGUAGES[0];

/** The language of a code; an unknown code gives the default language. */
export function languageOf(code: string) {
  return LANGUAGES.find((candidate) => candidate.code === code) ?? DEFAULT_LANGUAGE;
}

export function isLanguageCode(value: unknown): value is LanguageCode {
  return LANGUAGES.some(({ code }) => code === value);
}
