import { existsSync, mkdirSync, readdirSync, readFileSync, writeFileSync } from "node:fs";
import { join } from "node:path";
import { expect } from "vitest";
import template from "../../config/settings.json";
import { checkBinaries, machOFiles, readLoadCommands, startProblems } from "../../packaging/binaries";
import { ICON_FILES, OLDEST_MACOS } from "../../packaging/bundle";
import { makeRelease, PLATFORM } from "../../packaging/release";
import { settingsProblems } from "../../packaging/settings";
import { BUILD_FOLDER, PROJECT_FOLDER } from "../../sandbox/support/paths";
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

/** As `otool -l` prints them, cut down to what the check reads. */
const loadCommands = {
  current: "      cmd LC_BUILD_VERSION\n  cmdsize 32\n platform 1\n    minos 11.0\n      sdk 14.5\n",
  older: "      cmd LC_VERSION_MIN_MACOSX\n  cmdsize 16\n  version 10.13\n      sdk 10.14\n",
  newer: "      cmd LC_BUILD_VERSION\n  cmdsize 32\n platform 1\n    minos 14.0\n      sdk 15.2\n",
  system: "          cmd LC_LOAD_DYLIB\n      cmdsize 56\n         name /usr/lib/libSystem.B.dylib (offset 24)\n",
  framework:
    "          cmd LC_LOAD_DYLIB\n      cmdsize 96\n         name /System/Library/Frameworks/WebKit.framework/Versions/A/WebKit (offset 24)\n",
  homebrew:
    "          cmd LC_LOAD_WEAK_DYLIB\n      cmdsize 64\n         name /opt/homebrew/opt/re2/lib/libre2.11.dylib (offset 24)\n",
  beside: "          cmd LC_LOAD_DYLIB\n      cmdsize 48\n         name @rpath/libcurl.4.dylib (offset 24)\n",
};

test("refuses a binary that needs a newer macOS, or a library that macOS lacks", () => {
  const cases: [keyof typeof loadCommands | (keyof typeof loadCommands)[], string[]][] = [
    [["current", "system", "framework"], []],
    [["older", "system"], []],
    [["current", "newer"], ["hub was built for macOS 14.0, but the release is to run on 11.0"]],
    [["system"], ["hub states no oldest macOS"]],
    [
      ["current", "homebrew", "beside"],
      [
        "hub needs /opt/homebrew/opt/re2/lib/libre2.11.dylib, which macOS does not have",
        "hub needs @rpath/libcurl.4.dylib, which macOS does not have",
      ],
    ],
  ];
  for (const [parts, problems] of cases) {
    const otool = [parts]
      .flat()
      .map((part) => loadCommands[part])
      .join("");
    expect(startProblems("hub", readLoadCommands(otool), OLDEST_MACOS), otool).toEqual(problems);
  }
  expect(startProblems("hub", readLoadCommands(loadCommands.newer), "14.0")).toEqual([]);
});

test("finds every Mach-O file of a bundle by its first bytes", async ({ home }) => {
  const bundle = join(home.path, "Some.app");
  const files: [string, number[]][] = [
    ["Contents/MacOS/hub", [0xcf, 0xfa, 0xed, 0xfe, 0x0c]],
    ["Contents/Frameworks/universal.dylib", [0xca, 0xfe, 0xba, 0xbe, 0]],
    ["Contents/Resources/tool.txt", [0xcf, 0xfa, 0xed, 0xfe]],
    ["Contents/Resources/icon.icns", [0x69, 0x63, 0x6e, 0x73]],
    ["Contents/Resources/short", [0xcf, 0xfa]],
  ];
  for (const [path, bytes] of files) {
    mkdirSync(join(bundle, path, ".."), { recursive: true });
    writeFileSync(join(bundle, path), Buffer.from(bytes));
  }
  expect(await machOFiles(bundle)).toEqual(
    ["Contents/Frameworks/universal.dylib", "Contents/MacOS/hub", "Contents/Resources/tool.txt"].map((path) =>
      join(bundle, path),
    ),
  );
});

/** A build with the release's static libraries, rather than with Homebrew's, which are made for the newest macOS. */
function hasReleaseLibraries(): boolean {
  return readFileSync(join(BUILD_FOLDER, "CMakeCache.txt"), "utf8").includes("VCPKG_TARGET_TRIPLET:");
}

test("a bundle of the hub starts and answers", async ({ world, startHub, home }) => {
  const { bundle, executable } = await world.updates.installRunningVersion(join(home.path, "Applications"));
  if (process.platform === "darwin" && hasReleaseLibraries()) await checkBinaries(bundle, OLDEST_MACOS);
  const hub = startHub({ executable });
  expect(await hub.call("runtime_status")).toMatchObject({ os: "macos", arch: "aarch64" });
  expect(await hub.call("check_hub_update")).toBeNull();
});
