import { expect, test, vi } from "vitest";
import { advance, deferred, fakeBridge, showHook } from "../testing";
import { useBackground } from "./useBackground";

type Folder = Record<string, { modifiedMs: number | null; size?: number; isFile?: boolean }>;

async function watch(folder: Folder) {
  const bridge = fakeBridge({
    "shell.create_folder": () => null,
    "shell.list_folder": () => Object.entries(folder).map(([name, { isFile = true }]) => ({ name, isFile })),
    "shell.file_status": ({ path }) => {
      const file = folder[path.replace("backgrounds/", "")];
      return file && !path.includes("/.") ? { size: 3, ...file } : Promise.reject(`Forbidden: ${path}`);
    },
    "shell.read_file": () => btoa("png"),
  });
  const revoked = vi.spyOn(URL, "revokeObjectURL").mock.calls;
  const logged = vi.spyOn(console, "error").mockImplementation(() => {}).mock.calls;
  return { bridge, revoked, logged, ...(await showHook(useBackground)) };
}

test("chooses the newest visible PNG file, by name among equals", async () => {
  const { result } = await watch({
    "b.png": { modifiedMs: 5 },
    "a.PNG": { modifiedMs: 5 },
    "0-undated.png": { modifiedMs: null },
    "._a.png": { modifiedMs: 9 },
    "c.png.txt": { modifiedMs: 9 },
    "folder.png": { modifiedMs: 9, isFile: false },
  });
  expect(result.current.name).toBe("a.PNG");
});

test("reads a picture again only when it has changed, and releases the one it replaces", async () => {
  const folder: Folder = { "a.png": { modifiedMs: 1 } };
  const { result, bridge, revoked } = await watch(folder);
  const first = result.current.picture;
  await advance(8000);
  expect(bridge.seen("shell.read_file")).toEqual([{ base: "appData", path: "backgrounds/a.png" }]);

  folder["a.png"] = { modifiedMs: 2 };
  await advance(4000);
  const second = result.current.picture;
  delete folder["a.png"];
  await advance(4000);
  expect(result.current).toMatchObject({ picture: "", name: "" });
  expect(revoked).toEqual([[first], [second]]);
});

test("a picture that is too large or broken leaves the previous one", async () => {
  const folder: Folder = { "good.png": { modifiedMs: 1, size: 31_457_280 } };
  const { result, logged } = await watch(folder);
  folder["large.png"] = { modifiedMs: 2, size: 31_457_281 };
  await advance(4000);
  folder["broken.png"] = { modifiedMs: 3 };
  vi.spyOn(HTMLImageElement.prototype, "decode").mockRejectedValue(new Error("EncodingError"));
  await advance(4000);

  expect(result.current.name).toBe("good.png");
  expect(logged.map((line) => line.join(" "))).toEqual([
    "Background: Error: PNG překračuje limit 30 MB.",
    "Background: Error: Neplatný PNG obrázek.",
  ]);
});

test("signing out releases the picture shown, and one that was still loading", async () => {
  const folder: Folder = { "a.png": { modifiedMs: 1 } };
  const { bridge, revoked, unmount } = await watch(folder);
  const slow = deferred<string>();
  bridge.handlers["shell.read_file"] = () => slow.promise;
  folder["b.png"] = { modifiedMs: 2 };
  await advance(4000);
  unmount();
  slow.resolve("");
  await advance();
  expect(new Set(revoked.flat()).size).toBe(2);
});
