import { existsSync, mkdirSync, readFileSync, symlinkSync, utimesSync, writeFileSync } from "node:fs";
import { dirname, join } from "node:path";
import { expect } from "vitest";
import { runTool } from "../../sandbox/support/run-tool";
import { test } from "./harness";

const inAppData = (path: string) => ({ path, base: "appData" });

function write(path: string, content: string | Buffer, mode?: number) {
  mkdirSync(dirname(path), { recursive: true });
  writeFileSync(path, content, { mode });
}

test("the page makes, lists and reads its backgrounds folder", async ({ hub, home }) => {
  const base = await hub.call("shell.resolve_base", { base: "appData" });
  const folder = await hub.call("shell.join_path", { parts: [base, "backgrounds"] });
  expect(folder).toBe(join(home.appData, "backgrounds"));
  expect(await hub.failure("shell.create_folder", inAppData("backgrounds"))).toBe("No such file or directory");
  await hub.call("shell.create_folder", { ...inAppData("backgrounds"), recursive: true });

  const bytes = Buffer.from([0x89, 0, 0xff, 0x0a]);
  write(join(folder, "Hory é.png"), bytes);
  utimesSync(join(folder, "Hory é.png"), 1000, 1_700_000_000.25);
  mkdirSync(join(folder, ".more"));
  symlinkSync("Hory é.png", join(folder, "link.png"));

  expect(await hub.call("shell.list_folder", { path: `${folder}/` })).toEqual([
    { name: ".more", isFile: false, isDirectory: true, isSymlink: false },
    { name: "Hory é.png", isFile: true, isDirectory: false, isSymlink: false },
    { name: "link.png", isFile: false, isDirectory: false, isSymlink: true },
  ]);
  const status = await hub.call("shell.file_status", inAppData("backgrounds/Hory é.png"));
  expect(status).toMatchObject({ isFile: true, size: 4, modifiedMs: 1_700_000_000_250, accessedMs: 1_000_000 });
  expect(await hub.call("shell.read_file", inAppData("backgrounds/link.png"))).toBe(bytes.toString("base64"));

  await runTool("mkfifo", [join(folder, "pipe.png")]);
  expect(await hub.failure("shell.read_file", inAppData("backgrounds/pipe.png"))).toContain("not a file");
  expect(await hub.failure("shell.file_status", inAppData("backgrounds/gone.png"))).toBe("No such file or directory");
});

test("no path leads out of the backgrounds folder", async ({ hub, home }) => {
  const secret = join(home.dataRoot, "settings.json");
  const folder = join(home.appData, "backgrounds");
  for (const file of [secret, `${folder}/a.png`, `${folder}/.hidden.png`, `${folder}/sub/b.png`, `${folder}2/c.png`])
    write(file, "x");
  symlinkSync(secret, join(folder, "link.png"));
  symlinkSync(home.dataRoot, join(folder, "door"));

  const unreadable = [
    secret,
    "corvela-runtime/settings.json",
    "backgrounds",
    "backgrounds2/c.png",
    "backgrounds/.hidden.png",
    "backgrounds/sub/b.png",
    "backgrounds/../corvela-runtime/settings.json",
    "backgrounds/link.png",
    "backgrounds/missing/../link.png",
    "backgrounds/door/settings.json",
    "backgrounds/link.png\0",
  ];
  for (const command of ["shell.read_file", "shell.file_status"])
    for (const path of unreadable) {
      const refusal = await hub.failure(command, inAppData(path));
      expect(refusal).toContain("not allowed");
      expect(refusal).toContain(path);
    }
  expect(await hub.failure("shell.read_file", { path: "backgrounds/a.png" })).toContain("not allowed");

  for (const command of ["shell.list_folder", "shell.create_folder", "shell.open_path"])
    for (const path of ["", "other", "backgrounds/..", "backgrounds/sub", "backgrounds/door"])
      expect(await hub.failure(command, { path: `${home.appData}/${path}`, recursive: true })).toContain("not allowed");
  expect(existsSync(join(home.appData, "other"))).toBe(false);
});

test("the opener gets what is allowed", async ({ startHub, home, skip }) => {
  skip(process.platform === "darwin", "a Mac would open the user's own browser and Finder");
  // The data folder is reached through a link, and its name would mean something in a pattern.
  const data = join(home.path, "data [*]");
  const folder = join(data, "net.corvela.hub/backgrounds");
  mkdirSync(folder, { recursive: true });
  symlinkSync(data, join(home.path, "linked"));
  write(
    join(home.path, "xdg-open"),
    '#!/bin/sh\necho "$1" >> "$HOME/opened"\ncase $1 in *devicelogin) exit 3; esac',
    0o755,
  );
  const hub = startHub({ env: { PATH: home.path, XDG_DATA_HOME: join(home.path, "linked") } });

  const refused = [
    "http://microsoft.com/link",
    "https://login.microsoftonline.com/link",
    "https://microsoft.com/linked",
  ];
  for (const url of refused) expect(await hub.failure("shell.open_url", { url })).toContain(`not allowed: ${url}`);
  await hub.call("shell.open_url", { url: "https://microsoft.com/link" });
  await hub.call("shell.open_path", { path: join(home.path, "linked/net.corvela.hub/backgrounds") });
  expect(readFileSync(join(home.path, "opened"), "utf8")).toBe(`https://microsoft.com/link\n${folder}\n`);

  const failing = { url: "https://www.microsoft.com/devicelogin" };
  expect(await hub.failure("shell.open_url", failing)).toContain("No application could open");
});
