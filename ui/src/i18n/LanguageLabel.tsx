import { languageOf } from "./languages";

/** One language under its own name. An unknown code shows the default language. */
export function LanguageLabel({ code }: { code: string }) {
  const language = languageOf(code);
  return (
    <span class="language-option" lang={language.code}>
      <span class="language-flag" aria-hidden="true">
        {language.flag}
      </span>{" "}
      <span>{language.name}</span>
    </span>
  );
}
