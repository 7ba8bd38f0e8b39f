import { spawn } from "node:child_process";
import { once } from "node:events";
import { existsSync, lstatSync, mkdirSync, symlinkSync } from "node:fs";
import { homedir } from "node:os";
import { dirname, join, resolve } from "node:path";
import { startBus, startDesktop, startKeyring } from "../desktop";
import { type Environment, inherited, PrivateHome } from "../support/home";
import { BUILD_FOLDER, SANDBOX_EXECUTABLE } from "../support/paths";
import type { World } from "../world";

const ON_MACOS = process.platform === "darwin";

export function hasDisplay(): boolean {
  return ON_MACOS || Boolean(process.env.DISPLAY || process.env.WAYLAND_DISPLAY);
}

/** Shows the real window until it is closed. Its data and keyring lie in the build folder and last between runs. */
export async function openWindow(world: World): Promise<void> {
  const home = new PrivateHome(join(BUILD_FOLDER, "sandbox-home"));
  if (ON_MACOS) shareKeychains(home.path);
  const desktop = await startDesktop(home.env, ON_MACOS ? [] : [startBus, startKeyring]);
  try {
    console.log(`The hub's data is in ${home.appData}.`);
    console.log("Signing in needs no account: press the button, and wait a few seconds. Close the window to end.");
    await runHub(world, { ...desktop.env, ...usersDisplay() });
  } finally {
    await desktop.stop();
  }
}

/**
 * The Keychain may look for the user's keychains and their default below HOME, where a private one has none. These links
 * lead it to the user's own, in which the sandbox's item has an account of its own: the stand-in Core API's origin.
 */
function shareKeychains(privateHome: string): void {
  for (const place of ["Library/Keychains", "Library/Preferences/com.apple.security.plist"]) {
    const [own, shared] = [join(homedir(), place), join(privateHome, place)];
    if (!existsSync(own) || lstatSync(shared, { throwIfNoEntry: false })) continue;
    mkdirSync(dirname(shared), { recursive: true });
    symlinkSync(own, shared);
  }
}

async function runHub({ settingsFile }: World, env: Environment): Promise<void> {
  const hub = spawn(SANDBOX_EXECUTABLE, ["--settings", settingsFile], { env, stdio: ["ignore", "inherit", "inherit"] });
  for (const signal of ["SIGINT", "SIGTERM"] as const) process.once(signal, () => hub.kill(signal));
  const [code, signal] = await once(hub, "exit");
  if (code !== 0 && !hub.killed) throw new Error(`The hub did not end cleanly (${signal ?? code}).`);
}

/** The way to the user's screen, spelled out where it would be looked for in folders that are now private. */
function usersDisplay(): Environment {
  const { WAYLAND_DISPLAY, XDG_RUNTIME_DIR = "" } = process.env;
  return {
    XAUTHORITY: join(homedir(), ".Xauthority"),
    ...inherited(/^(DISPLAY|XAUTHORITY|(GDK|WEBKIT)_\w+)$/),
    ...(WAYLAND_DISPLAY ? { WAYLAND_DISPLAY: resolve(XDG_RUNTIME_DIR, WAYLAND_DISPLAY) } : {}),
  };
}
