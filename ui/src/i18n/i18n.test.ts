import { act, renderHook } from "@testing-library/preact";
import { expect, test, vi } from "vitest";
import { showHook } from "../testing";
import { LanguageProvider, useLanguage } from ".";
import { translations } from "./translations";

test.each([
  ["en-GB", "Sign in to CORVELA", "Exit code"],
  ["cs-CZ", "Přihlášení do CORVELA", "Návratový kód"],
  ["sk-SK", "Prihlásenie do CORVELA", "Exit code"],
  ["ru-RU", "Вход в CORVELA", "Exit code"],
  ["uk-UA", "Вхід до CORVELA", "Exit code"],
  ["ja-JP", "CORVELA にログイン", "Exit code"],
  ["CS-cz", "Sign in to CORVELA", "Exit code"],
  ["de-DE", "Sign in to CORVELA", "Exit code"],
])("with %s stored, texts come from its column", async (language, fromTable, paired) => {
  const { t, label } = (await showHook(useLanguage, { language })).result.current;
  expect(t("Sign in to CORVELA")).toBe(fromTable);
  expect(label("Sign in to CORVELA", "the table wins")).toBe(fromTable);
  expect(label("Exit code", "Návratový kód")).toBe(paired);
  expect(label("constructor")).toBe("constructor");
});

test("a change of language reaches the document and the storage", async () => {
  const { result } = await showHook(useLanguage);
  expect(document.documentElement.lang).toBe("en-GB");
  await act(() => result.current.setLanguage("ja-JP"));
  expect(document.documentElement.lang).toBe("ja-JP");
  expect(localStorage.getItem("corvela-hub.language")).toBe("ja-JP");
});

test("works without storage", async () => {
  const refuse = () => {
    throw new Error("denied");
  };
  vi.stubGlobal("localStorage", { getItem: refuse, setItem: refuse, clear() {} });
  const { result } = renderHook(useLanguage, { wrapper: LanguageProvider });
  expect(result.current.language).toBe("en-GB");
  await act(() => result.current.setLanguage("cs-CZ"));
  expect(result.current.t("Play")).toBe("Hrát");
});

test("every translation ends like its key and keeps the community's names", () => {
  const ending = (text: string) => /[.?…]$/.exec(text.replace(/。$/, ".").replace(/？$/, "?"))?.[0];
  for (const [key, row] of Object.entries(translations)) {
    for (const text of row) {
      expect(ending(text), text).toBe(ending(key));
      for (const name of key.match(/CORVELA|Olvarin/g) ?? []) expect(text).toContain(name);
    }
  }
});
