export { LanguageLabel } from "./LanguageLabel";
export { type Language, LanguageProvider, useLanguage } from "./LanguageProvider";
export { isLanguageCode, LANGUAGES, type LanguageCode, languageOf } from "./languages";
export type { TextKey } from "./translations";
