import { existsSync, mkdirSync, readdirSync, readFileSync, rmSync, symlinkSync, writeFileSync } from "node:fs";
import { join } from "node:path";
import { expect } from "vitest";
import application from "../../config/application.json";
import { SANDBOX_EXECUTABLE } from "../../sandbox/support/paths";
import { runTool } from "../../sandbox/support/run-tool";
import { test } from "./harness";

test("reports the status, prepares the folders and keeps the memory setting", async ({ hub, startHub, home }) => {
  const fresh = await hub.call("runtime_status");
  expect(Object.entries(fresh)).toEqual([
    ["os", "macos"],
    ["arch", "aarch64"],
    ["root", home.dataRoot],
    ["prepared", false],
    ["java", { path: expect.stringMatching(/^\/.*java$/), version: expect.any(String), source: expect.any(String) }],
    ["managedJava", false],
    ["freeBytes", expect.any(Number)],
    ["ramMb", 4096],
    ["installedVersion", null],
    ["olvarinProfileReady", false],
    ["managedOlvarinReady", false],
  ]);
  for (const ramMb of [1023, 4100, 33280])
    expect(await hub.failure("runtime_save_ram", { ramMb })).toBe("RAM: 1024–32768 MiB, po 512 MiB.");
  expect(existsSync(home.dataRoot)).toBe(false);

  await Promise.all([1024, 2048, 3072, 6144].map((ramMb) => hub.call("runtime_save_ram", { ramMb })));
  expect(await hub.call("runtime_save_ram", { ramMb: 32768 })).toMatchObject({ ramMb: 32768, prepared: false });
  expect(readFileSync(hub.path("settings.json"), "utf8")).toBe('{\n  "ramMb": 32768\n}');
  expect(await startHub().call("runtime_prepare")).toMatchObject({ ramMb: 32768, prepared: true });
  expect(readdirSync(home.dataRoot).sort()).toEqual(["downloads", "game", "java", "settings.json"]);
});

test("passes on what the system refuses, and leaves nothing behind", async ({ hub, home }) => {
  mkdirSync(hub.path("settings.json"), { recursive: true });
  writeFileSync(hub.path("java"), "");
  expect(await hub.failure("runtime_save_ram", { ramMb: 2048 })).toBe("Is a directory");
  expect(await hub.failure("runtime_prepare")).toBe("File exists");
  expect(readdirSync(home.dataRoot).sort()).toEqual(["game", "java", "settings.json"]);
});

test("takes the default memory at once where another program left no plain settings file", async ({ hub }) => {
  mkdirSync(hub.path(), { recursive: true });
  await runTool("mkfifo", [hub.path("settings.json")]); // opening it for reading would wait for a writer
  expect(await hub.call("runtime_status")).toMatchObject({ ramMb: 4096 });
  rmSync(hub.path("settings.json"));
  symlinkSync("/dev/zero", hub.path("settings.json")); // reading it would never end
  expect(await hub.call("runtime_status")).toMatchObject({ ramMb: 4096 });
  expect(await hub.call("runtime_save_ram", { ramMb: 2048 })).toMatchObject({ ramMb: 2048 });
});

test("needs the data root only where it works in it", async ({ startHub, skip }) => {
  skip(process.platform === "darwin", "without HOME, a Mac falls back on the user's own home");
  const hub = startHub({ env: { HOME: "", XDG_DATA_HOME: "" } });
  expect(await hub.failure("runtime_status")).toContain("data folder");
  expect(await hub.failure("runtime_save_ram", { ramMb: 1000 })).toContain("RAM:");
  expect(await hub.call("runtime_session_stop")).toMatchObject({ phase: "idle" });
});

test("answers every bad call with an error, and carries on", async ({ hub, home }) => {
  const malformed = ["", "{", "[]", "7", '{"command":1}', '{"command":"runtime_status","args":[]}', "[".repeat(1e6)];
  for (const line of [...malformed, Buffer.from([0x22, 0xff, 0x22])])
    expect((await hub.exchange(line)).error).toMatch(/^Malformed call/);
  expect(await hub.exchange('{"id":"x"}', "x")).toEqual({ id: "x", error: expect.stringMatching(/^Malformed call/) });

  for (const name of ["Runtime_status", "runtime_status ", "runtime_stat", "runtime_status\0", "shell.write_file"])
    expect(await hub.failure(name)).toBe(`Unknown command \`${name}\``);

  const undecodable: [command: string, key: string, args: object][] = [
    ...[-1024, 2048.5, "2048", 2 ** 32 + 2048, null].map((ramMb) => ["runtime_save_ram", "ramMb", { ramMb }] as never),
    ["runtime_play", "session", { managedOlvarin: 1 }],
    ["runtime_play", "installedProfile", { session: "", installedProfile: "true" }],
    ["runtime_session_start", "fail", {}],
    ["install_hub_update", "expectedVersion", { expectedVersion: 2 }],
    ["save_hub_session", "token", { token: false }],
    ["forget_hub_session", "token", {}],
    ["shell.join_path", "parts", { parts: ["a", 1] }],
    ["shell.resolve_base", "base", { base: "home" }],
  ];
  for (const [command, key, args] of undecodable)
    expect(await hub.failure(command, args)).toContain(`argument \`${key}\` of \`${command}\``);
  const fraction = await hub.exchange('{"id":0,"command":"runtime_save_ram","args":{"ramMb":2048.0}}', 0);
  expect(fraction.error).toContain("`ramMb`");

  expect(existsSync(home.dataRoot)).toBe(false);
  expect(await hub.call("runtime_status")).toMatchObject({ ramMb: 4096 });
});

test("answers a quick call whose line is the last of the input, even without its line feed", async ({
  world,
  home,
}) => {
  const running = runTool(SANDBOX_EXECUTABLE, ["--settings", world.settingsFile, "--stdio"], { env: home.env });
  running.child.stdin?.end('{"id":1,"command":"shell.join_path","args":{"parts":["/a/","/b","../c"]}}');
  expect((await running).stdout).toBe('{"id":1,"ok":"/a/c"}\n');
});

test("a build whose version is none ends with 101", async ({ startHub, home, skip }) => {
  skip(process.platform === "darwin", "patching the executable would void its signature on a Mac");
  const executable = join(home.path, "broken");
  const version = `"version": "${application.version}"`;
  const broken = readFileSync(SANDBOX_EXECUTABLE, "latin1").replaceAll(version, version.replace(/\d/, "x"));
  writeFileSync(executable, broken, { encoding: "latin1", mode: 0o755 });

  const hub = startHub({ executable, mayDie: true });
  expect(await hub.ended).toEqual({ code: 101, signal: null });
  expect(hub.stderr).toMatch(/^The application context could not be created: .*\n$/);
});
