import { chmod, copyFile, mkdir, rm, writeFile } from "node:fs/promises";
import { join } from "node:path";
import application from "../config/application.json";

export const BUNDLE_NAME = `${application.productName}.app`;
const EXECUTABLE_NAME = "corvela-hub";
export const OLDEST_MACOS = "11.0";

export const ICON_FOLDER = join(import.meta.dirname, "icons");
export const ICON_FILES = ["32x32.png", "128x128.png", "128x128@2x.png", "icon.icns", "icon.ico"] as const;
export type IconFile = (typeof ICON_FILES)[number];

export interface BundleContents {
  executable: string;
  version: string;
  minimumMacos?: string;
}

export function executableIn(bundle: string): string {
  return join(bundle, "Contents/MacOS", EXECUTABLE_NAME);
}

/** Makes the application bundle in `folder`, in place of an earlier one, and answers its path. */
export async function makeBundle(folder: string, contents: BundleContents): Promise<string> {
  const bundle = join(folder, BUNDLE_NAME);
  const resources = join(bundle, "Contents/Resources");
  await rm(bundle, { recursive: true, force: true });
  await mkdir(join(bundle, "Contents/MacOS"), { recursive: true });
  await mkdir(resources);

  await copyFile(contents.executable, executableIn(bundle));
  await chmod(executableIn(bundle), 0o755);
  for (const icon of ICON_FILES) await copyFile(join(ICON_FOLDER, icon), join(resources, icon));
  await writeFile(join(bundle, "Contents/Info.plist"), infoPlist(contents));
  return bundle;
}

function infoPlist({ version, minimumMacos = OLDEST_MACOS }: BundleContents): string {
  const texts = {
    CFBundleDevelopmentRegion: "en",
    CFBundleDisplayName: application.productName,
    CFBundleExecutable: EXECUTABLE_NAME,
    CFBundleIconFile: "icon.icns" satisfies IconFile,
    CFBundleIdentifier: application.identifier,
    CFBundleInfoDictionaryVersion: "6.0",
    CFBundleName: application.productName,
    CFBundlePackageType: "APPL",
    CFBundleShortVersionString: version,
    CFBundleVersion: version,
    LSApplicationCategoryType: "public.app-category.games",
    LSMinimumSystemVersion: minimumMacos,
  };
  const entries = Object.entries(texts).map(([key, text]) => `  <key>${key}</key><string>${text}</string>`);
  return `<?xml version="1.0" encoding="UTF-8"?>
<!DOCTYPE plist PUBLIC "-//Apple//DTD PLIST 1.0//EN" "http://www.apple.com/DTDs/PropertyList-1.0.dtd">
<plist version="1.0">
<dict>
${entries.join("\n")}
  <key>NSHighResolutionCapable</key><true/>
</dict>
</plist>
`;
}
