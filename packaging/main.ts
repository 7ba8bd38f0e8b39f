// `./dev package`; docs/releasing.md tells the whole way to a release.
import { existsSync } from "node:fs";
import { mkdir, readFile, realpath, rm, writeFile } from "node:fs/promises";
import { join, resolve, sep } from "node:path";
import { parseArgs } from "node:util";
import application from "../config/application.json";
import { checkBinaries } from "./binaries";
import { OLDEST_MACOS } from "./bundle";
import { makeRelease } from "./release";
import { type ReleaseSettings, settingsProblems } from "./settings";
import { Refusal, run } from "./tools";

const PROJECT = await realpath(resolve(import.meta.dirname, ".."));
const BUILD_FOLDER = join(PROJECT, "build/package");
/** Outside the build folder, which each release makes afresh, so that the libraries are built once. */
const MAC_LIBRARY_FOLDER = join(PROJECT, ".cache/vcpkg-installed");
const RELEASE_FOLDER = join(PROJECT, "build/dist");

const USAGE = `usage: ./dev package --secret-key FILE [OPTION...]

  --secret-key FILE        minisign's secret key, kept outside the repository
  --settings FILE          the release's settings (config/settings.json)
  --notes TEXT             the manifest's release notes
  --minimum-macos X.Y      the oldest system that the release is to run on (${OLDEST_MACOS})
  --before-archive PROGRAM run with the finished bundle's path, for code signing and notarisation`;

function readOptions() {
  const options = {
    "secret-key": { type: "string", default: "" },
    settings: { type: "string", default: join(PROJECT, "config/settings.json") },
    notes: { type: "string", default: "" },
    "minimum-macos": { type: "string", default: OLDEST_MACOS },
    "before-archive": { type: "string" },
  } as const;
  try {
    const { values } = parseArgs({ options });
    if (!/^\d+\.\d+$/.test(values["minimum-macos"])) throw new Error("--minimum-macos takes a version such as 14.0.");
    return values;
  } catch (error) {
    throw new Refusal(`${(error as Error).message}\n\n${USAGE}`);
  }
}

async function readSettings(file: string): Promise<unknown> {
  try {
    return JSON.parse(await readFile(file, "utf8"));
  } catch (error) {
    throw new Refusal(`Cannot read the settings in ${file}: ${(error as Error).message}`);
  }
}

async function secretKeyProblems(file: string): Promise<string[]> {
  if (!existsSync(file)) return ["--secret-key must name the file that holds minisign's secret key"];
  if ((await realpath(file)).startsWith(PROJECT + sep)) return ["--secret-key lies in the repository; move it out"];
  return [];
}

async function checkedSettings(file: string, secretKey: string): Promise<ReleaseSettings> {
  const settings = await readSettings(file);
  const problems = [...settingsProblems(settings), ...(await secretKeyProblems(secretKey))];
  if (problems.length === 0) return settings as ReleaseSettings;
  throw new Refusal(["This is not ready for a release (see docs/releasing.md):", ...problems].join("\n  "));
}

/**
 * On macOS, vcpkg builds the libraries from vcpkg.json: static, for the oldest macOS, so that the bundle needs only what
 * every Mac has. `./dev package` fetches vcpkg and names it in VCPKG_ROOT.
 */
function libraryOptions(): string[] {
  if (process.platform !== "darwin") return [];
  const vcpkg = process.env.VCPKG_ROOT;
  if (!vcpkg) throw new Refusal("VCPKG_ROOT is not set: make the release with ./dev package.");
  return [
    `-DCMAKE_TOOLCHAIN_FILE=${join(vcpkg, "scripts/buildsystems/vcpkg.cmake")}`,
    "-DVCPKG_TARGET_TRIPLET=arm64-osx-corvela",
    `-DVCPKG_INSTALLED_DIR=${MAC_LIBRARY_FOLDER}`,
  ];
}

/** From nothing, and from a copy of what was checked: no other build's settings can get into executable or page. */
async function buildProduct(settings: ReleaseSettings): Promise<string> {
  const settingsFile = join(BUILD_FOLDER, "settings.json");
  await rm(BUILD_FOLDER, { recursive: true, force: true });
  await mkdir(BUILD_FOLDER, { recursive: true });
  await writeFile(settingsFile, JSON.stringify(settings));
  const configure = ["-S", PROJECT, "--preset=release", "-B", BUILD_FOLDER, `-DCORVELA_SETTINGS=${settingsFile}`];
  await run("cmake", [...configure, ...libraryOptions()]);
  await run("cmake", ["--build", BUILD_FOLDER, "--target", "corvela-hub"]);
  return join(BUILD_FOLDER, "corvela-hub");
}

/** Apple silicon runs only signed code; without a Developer ID, the signature is ad hoc (docs/releasing.md). */
async function finishForMacos(bundle: string, minimumMacos: string): Promise<void> {
  for (const line of await checkBinaries(bundle, minimumMacos)) console.log(line);
  await run("codesign", ["--force", "--sign", "-", bundle]);
}

async function main(): Promise<void> {
  const options = readOptions();
  const { "secret-key": secretKey, "minimum-macos": minimumMacos, "before-archive": beforeArchive, notes } = options;
  const settings = await checkedSettings(options.settings, secretKey);
  process.umask(0o022); // every user of a Mac must be able to start the bundle
  const executable = await buildProduct(settings);

  const files = await makeRelease({
    folder: RELEASE_FOLDER,
    executable,
    version: application.version,
    update: settings.update,
    minimumMacos,
    secretKey,
    notes,
    async finish(bundle) {
      if (process.platform === "darwin") await finishForMacos(bundle, minimumMacos);
      if (beforeArchive) await run(resolve(beforeArchive), [bundle]);
    },
  });
  console.log([`\n${application.productName} ${application.version}:`, ...Object.values(files)].join("\n  "));
}

await main().catch((error) => {
  console.error(error instanceof Refusal ? error.message : error);
  process.exitCode = 1;
});
