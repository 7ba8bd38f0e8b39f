import { describe, expect, test, vi } from "vitest";
import { advance, deferred, fakeCore, never, type Route, reply, showHook } from "../testing";
import { usePreferences } from "./usePreferences";

const JPEG = reply(200, "picture", "image/jpeg");

async function load(record: Route, routes: Record<string, Route> = {}) {
  const core = fakeCore({ "GET /player/preferences": record, ...routes });
  const { result, unmount } = await showHook(usePreferences);
  return { core, result, unmount };
}

const language = () => document.documentElement.lang;

describe("loading", () => {
  test.each([
    [{ language: "ja-JP", avatarId: "a/b" }, JPEG, "ja-JP", true],
    [{ language: "ja-JP", avatarId: "a/b" }, reply(200, "picture", "image/jpeg; q=1"), "ja-JP", false],
    [{ language: "de-DE", avatarId: "a/b" }, JPEG, "en-GB", false],
    [reply(500), JPEG, "en-GB", false],
  ])("%j with %j", async (record, picture, adopted, hasAvatar) => {
    const { result } = await load(record, { "GET /communication/avatar/a%2Fb": picture });
    expect([language(), result.current.avatar !== "", result.current.ready]).toEqual([adopted, hasAvatar, true]);
  });

  test("an avatar id that is no plain path segment is not asked for", async () => {
    const { core, result } = await load({ language: "en-GB", avatarId: ".." }, { "GET /communication": JPEG });
    expect(result.current.avatar).toBe("");
    expect(core.requests.map(({ route }) => route)).toEqual(["GET /player/preferences"]);
  });

  test("nothing is saved before it has ended", async () => {
    const { result } = await load(never);
    await expect(result.current.saveLanguage("cs-CZ")).rejects.toThrow("Preferences busy");
    await advance(7000);
    expect(result.current.ready).toBe(true);
  });
});

test("one save runs at a time, and its answer decides language and photo", async () => {
  const revoke = vi.spyOn(URL, "revokeObjectURL");
  const answer = deferred();
  const { result, unmount } = await load(
    { language: "en-GB", avatarId: "old" },
    {
      "PUT /player/preferences": answer.promise,
      "GET /communication/avatar/old": JPEG,
      "GET /communication/avatar/new": JPEG,
    },
  );
  const oldAvatar = result.current.avatar;
  result.current.saveLanguage("cs-CZ");
  await expect(result.current.saveLanguage("ru-RU")).rejects.toThrow("Preferences busy");
  expect(language()).toBe("en-GB");

  answer.resolve({ language: "sk-SK", avatarId: "new" });
  await advance();
  expect(language()).toBe("sk-SK");
  const newAvatar = result.current.avatar;
  unmount();
  expect(revoke.mock.calls).toEqual([[oldAvatar], [newAvatar]]);
});
