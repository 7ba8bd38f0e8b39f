import { existsSync, mkdirSync, readdirSync, readFileSync, writeFileSync } from "node:fs";
import { join } from "node:path";
import { expect } from "vitest";
import template from "../../config/settings.json";
import { ICON_FILES } from "../../packaging/bundle";
import { makeRelease, PLATFORM } from "../../packaging/release";
import { settingsProblems } from "../../packaging/settings";
import { PROJECT_FOLDER } from "../../sandbox/support/paths";
import { runTool } from "../../sandbox/support/run-tool";
import { makeSigningKey } from "../../sandbox/world/updates";
import { digest, test, type World } from "./harness";

/** The world's settings with what only a real release needs. */
function releaseSettings({ settings }: World) {
  const refusedMods = [..."abcde"].map((mod) => digest("sha256", Buffer.from(mod)));
  const addresses = { coreApiOrigin: "https://hub.corvela.test", gameServer: "play.corvela.test:25001" };
  return structuredClone({ ...settings, ...addresses, pins: { ...settings.pins, refusedMods } });
}

test("names each setting that a release cannot go out with", ({ world }) => {
  expect(settingsProblems(releaseSettings(world))).toEqual([]);

  const cases: [string, (settings: ReturnType<typeof releaseSettings>) => unknown][] = [
    ["coreApiOrigin", (s) => (s.coreApiOrigin = "https://localhost")],
    ["coreApiOrigin", (s) => (s.coreApiOrigin += "/api")],
    ["gameServer", (s) => (s.gameServer = template.gameServer)],
    ["gameServer", (s) => (s.gameServer = "play.corvela.test")],
    ["update.endpoint", (s) => (s.update.endpoint = s.update.endpoint.replace("https", "http"))],
    ["update.pubkey", (s) => (s.update.pubkey = atob(s.update.pubkey).split("\n")[1] ?? "")],
    ["javaRuntimeIndexId", (s) => (s.javaRuntimeIndexId = s.javaRuntimeIndexId.toUpperCase())],
    ["pins.standard.versionSha1", (s) => s.pins.standard.versionSha1.push("")],
    ["pins.olvarin.fabricProfileSha256", (s) => (s.pins.olvarin.fabricProfileSha256 = "")],
    ["pins.ownJars.corvela-client-0.1.0.jar", (s) => delete s.pins.ownJars["corvela-client-0.1.0.jar"]],
    ["pins.refusedMods", (s) => s.pins.refusedMods.pop()],
  ];
  for (const [name, spoil] of cases) {
    const settings = releaseSettings(world);
    spoil(settings);
    expect(settingsProblems(settings).map((problem) => problem.split(" ")[0])).toEqual([name]);
  }
});

test("the command refuses with all of its reasons at once", async ({ home }) => {
  const settings = join(home.path, "settings.json");
  writeFileSync(settings, "{}");
  const args = ["--import", "tsx", "packaging/main.ts", "--settings", settings, "--secret-key", "package.json"];
  await expect(runTool("node", args, { cwd: PROJECT_FOLDER })).rejects.toMatchObject({
    code: 1,
    stderr: expect.stringMatching(/coreApiOrigin is not set.*pins\.refusedMods is not set.*lies in the repository/s),
  });
});

test("a release has its bundle and manifest, but no manifest when signed with another key", async ({ world, home }) => {
  const folder = join(home.path, "release");
  const executable = join(home.path, "program");
  mkdirSync(folder);
  writeFileSync(executable, "");
  const order = { folder, executable, version: "1.2.3", notes: "Mends things.", update: world.settings.update };

  const { bundle, manifest } = await makeRelease({ ...order, secretKey: world.updates.key.secretKey });
  expect(readdirSync(join(bundle, "Contents/Resources")).sort()).toEqual([...ICON_FILES].sort());
  const plist = readFileSync(join(bundle, "Contents/Info.plist"), "utf8");
  const entry = (key: string) => new RegExp(`<key>${key}</key><string>(.*)</string>`).exec(plist)?.[1];
  expect([entry("CFBundleIdentifier"), entry("CFBundleShortVersionString")]).toEqual(["net.corvela.hub", "1.2.3"]);
  expect(readdirSync(join(bundle, "Contents/MacOS"))).toEqual([entry("CFBundleExecutable")]);
  expect(ICON_FILES).toContain(entry("CFBundleIconFile"));
  expect(JSON.parse(readFileSync(manifest, "utf8"))).toMatchObject({
    version: "1.2.3",
    notes: "Mends things.",
    platforms: { [PLATFORM]: { url: expect.stringMatching(/^https:.*\/corvela\/downloads\/[^/]+\.app\.tar\.gz$/) } },
  });

  const { secretKey } = await makeSigningKey(home.path);
  await expect(makeRelease({ ...order, secretKey })).rejects.toThrow("does not belong to the setting update.pubkey");
  expect(existsSync(manifest)).toBe(false);
});
