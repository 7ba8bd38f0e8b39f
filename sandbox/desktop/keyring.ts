import { join } from "node:path";
import type { Environment } from "../support/home";
import { runTool } from "../support/run-tool";
import { waitFor } from "../support/wait";
import { type Service, startDaemon } from "./daemon";

/** It guards nothing but tokens of the stand-in world, and must be the same when a home is used again. */
const KEYRING_PASSWORD = "stand-in";

export async function startBus(env: Environment): Promise<Service> {
  const args = [`--config-file=${join(import.meta.dirname, "bus.conf")}`, "--nofork", "--print-address"];
  const bus = startDaemon("dbus-daemon", args, env);
  return { env: { DBUS_SESSION_BUS_ADDRESS: await bus.firstLine(), NO_AT_BRIDGE: "1" }, stop: bus.stop };
}

/** An unlocked keyring on the bus that `env` names, kept in the home that it names. */
export async function startKeyring(env: Environment): Promise<Service> {
  const args = ["--foreground", "--unlock", "--components=secrets"];
  const keyring = startDaemon("gnome-keyring-daemon", args, env, KEYRING_PASSWORD);
  await keyring.ready(waitFor("the keyring", () => hasDefaultCollection(env)));
  return { env: {}, stop: keyring.stop };
}

async function hasDefaultCollection(env: Environment): Promise<boolean> {
  const service = ["--dest=org.freedesktop.secrets", "/org/freedesktop/secrets"];
  const call = ["org.freedesktop.Secret.Service.ReadAlias", "string:default"];
  const reply = await runTool("dbus-send", ["--print-reply", ...service, ...call], { env }).catch(() => undefined);
  return reply?.stdout.includes("/collection/") ?? false;
}
