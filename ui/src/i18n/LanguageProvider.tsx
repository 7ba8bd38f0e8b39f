import { type ComponentChildren, createContext } from "preact";
import { useCallback, useContext, useLayoutEffect, useMemo, useState } from "preact/hooks";
import { DEFAULT_LANGUAGE, isLanguageCode, type LanguageCode } from "./languages";
import { translate, translatePair } from "./lookup";
import type { TextKey } from "./translations";

const STORAGE_KEY = "corvela-hub.language";

export interface Language {
  language: LanguageCode;
  /** Keeps its identity for the life of the page. */
  setLanguage(code: LanguageCode): void;
  t(key: TextKey): string;
  /** For a text that the table may lack: one with its own Czech form, or a value that the server sent. */
  label(english: string, czech?: string): string;
}

function storedLanguage(): LanguageCode {
  try {
    const code = localStorage.getItem(STORAGE_KEY);
    if (isLanguageCode(code)) return code;
  } catch {
    // Unreadable storage holds no choice.
  }
  return DEFAULT_LANGUAGE.code;
}

function storeLanguage(code: LanguageCode) {
  try {
    localStorage.setItem(STORAGE_KEY, code);
  } catch {
    // The choice then lasts until the window closes.
  }
}

const LanguageContext = createContext<Language | null>(null);

export function LanguageProvider({ children }: { children?: ComponentChildren }) {
  const [language, setCurrent] = useState(storedLanguage);

  const setLanguage = useCallback((code: LanguageCode) => {
    setCurrent(code);
    storeLanguage(code);
  }, []);

  useLayoutEffect(() => {
    document.documentElement.lang = language;
  }, [language]);

  const value = useMemo<Language>(
    () => ({
      language,
      setLanguage,
      t: (key) => translate(language, key),
      label: (english, czech = english) => translatePair(language, english, czech),
    }),
    [language, setLanguage],
  );
  return <LanguageContext.Provider value={value}>{children}</LanguageContext.Provider>;
}

export function useLanguage(): Language {
  const language = useContext(LanguageContext);
  if (!language) throw new Error("useLanguage needs a LanguageProvider around it");
  return language;
}
