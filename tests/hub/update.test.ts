import { chmodSync, mkdirSync, readdirSync, readFileSync, writeFileSync } from "node:fs";
import { dirname, join } from "node:path";
import { describe, expect } from "vitest";
import { runTool } from "../../sandbox/support/run-tool";
import { type Announcement, makeSigningKey, type SigningKey } from "../../sandbox/world/updates";
import {
  test as base,
  fault,
  fingerprint,
  HOSTS,
  type Hub,
  NEWER_VERSION,
  RUNNING_VERSION,
  type TarEntry,
  tarGz,
  UPDATE_ENDPOINT,
  updateAndRestart,
} from "./harness";
import { MANAGED, playing } from "./harness/play";
import { failingCalls, whyNoStrace } from "./harness/strace";

const ARCHIVE_URL = `https://${HOSTS.updates}/update.tar.gz`;
const EXECUTABLE = "Hub.app/Contents/MacOS/corvela-hub";
const SOUND: TarEntry[] = [{ path: EXECUTABLE, mode: 0o755, body: "#!/bin/sh\n" }];

interface Signing {
  entries?: TarEntry[];
  key?: SigningKey;
  comment?: string;
  legacy?: boolean;
}

interface Fixtures {
  /** The folder that holds the bundle. */
  applications: string;
  installed: { bundle: string; executable: string };
  /** A small update signed by the real minisign: sound, but for what is given. */
  signed(signing?: Signing): Promise<Announcement>;
}

const test = base.extend<Fixtures>({
  applications: ({ home }, use) => use(join(home.path, "Applications")),
  installed: async ({ world, applications }, use) => use(await world.updates.installRunningVersion(applications)),
  signed: ({ world, home }, use) =>
    use(async ({ entries = SOUND, key = world.updates.key, comment = `version:${NEWER_VERSION}`, legacy } = {}) => {
      const file = join(home.path, "update.tar.gz");
      const archive = tarGz(entries);
      writeFileSync(file, archive);
      await runTool("minisign", ["-S", "-s", key.secretKey, "-m", file, "-t", comment, ...(legacy ? ["-l"] : [])]);
      return {
        version: NEWER_VERSION,
        url: ARCHIVE_URL,
        archive,
        signature: readFileSync(`${file}.minisig`, "base64"),
      };
    }),
});

const refusal = (hub: Hub, expectedVersion = NEWER_VERSION) => hub.failure("install_hub_update", { expectedVersion });

function editSignature(update: Announcement, edit: (file: string) => string): Announcement {
  return { ...update, signature: btoa(edit(atob(update.signature))) };
}

describe("checking", () => {
  test("announces a newer version only, and follows redirects within HTTPS", async ({ hub, world, signed }) => {
    expect(await hub.call("check_hub_update")).toBeNull();
    const update = await signed();
    for (const version of ["0.0.1", RUNNING_VERSION]) {
      world.updates.announce({ ...update, version });
      expect(await hub.call("check_hub_update")).toBeNull();
    }
    world.updates.announce(update);
    world.traffic.misbehave(UPDATE_ENDPOINT, fault.redirect(UPDATE_ENDPOINT), 2);
    expect(await hub.call("check_hub_update")).toBe(NEWER_VERSION);
  });

  test("reports an endpoint that misbehaves", async ({ hub, world }) => {
    for (const [misbehaviour, message] of [
      [fault.status(404), "answered 404 Not Found"],
      [fault.json({ version: NEWER_VERSION, platforms: {} }), "has no bundle for"],
      [fault.endless(), "manifest is too large"],
      [fault.redirect(`${world.coreApiOrigin}/hub-update.json`), "HTTPS only"],
      [fault.redirect(UPDATE_ENDPOINT), "redirects too often"],
    ] as const) {
      world.traffic.misbehave(UPDATE_ENDPOINT, misbehaviour);
      expect(await hub.failure("check_hub_update")).toContain(message);
    }
    await world.presentBadCertificate(HOSTS.updates);
    expect(await hub.failure("check_hub_update")).toMatch(/certificate/i);
  });

  test("speaks TLS as it was built to, whatever the machine's OpenSSL configuration says", async ({
    home,
    startHub,
  }) => {
    // Read, this leaves OpenSSL with no algorithm at all.
    const config = join(home.path, "openssl.cnf");
    writeFileSync(config, "openssl_conf = init\n[init]\nproviders = only\n[only]\nnull = null\n[null]\nactivate = 1\n");
    const hub = startHub({ env: { OPENSSL_CONF: config } });
    expect(await hub.call("check_hub_update")).toBeNull();
  });

  test.for([
    { endpoint: "", message: "no valid address for updates" },
    { endpoint: "http://127.0.0.1/hub-update.json", message: "HTTPS only" },
  ])("refuses the endpoint $endpoint", async ({ endpoint, message }, { start }) => {
    const { hub } = await start({ settings: ({ update }) => Object.assign(update, { endpoint }) });
    expect(await hub.failure("check_hub_update")).toContain(message);
  });
});

describe("installing", () => {
  test("swaps a packaged update in and restarts into it", async ({ world, startHub, installed, applications }) => {
    const update = await world.updates.publish();
    writeFileSync(join(installed.bundle, "Contents/only-in-the-old-one"), "");
    mkdirSync(join(applications, ".corvela-update-1-1/left by a kill"), { recursive: true });
    const hub = startHub({ executable: installed.executable });
    expect(await hub.call("check_hub_update")).toBe(NEWER_VERSION);

    await updateAndRestart(hub);

    expect(fingerprint(installed.bundle)).toEqual(fingerprint(update.bundle));
    expect(readdirSync(applications)).toEqual(["Corvela Hub.app"]);
    expect(
      readdirSync(hub.path()).filter((name) => name.startsWith(".corvela-update-")),
      "staging",
    ).toEqual([]);
    expect(world.traffic.requests(update.url).map(({ headers }) => headers.accept)).toEqual([
      "application/octet-stream",
    ]);
    // The new process has neither the old one's busy flag nor its lock.
    expect(await refusal(hub)).toBe("update_changed");
  });

  test("takes a legacy signature whose comment has more fields", async ({ world, startHub, installed, signed }) => {
    const entries = [{ path: EXECUTABLE, mode: 0o755, body: '#!/bin/sh\necho "started with $3" >&2\n' }];
    world.updates.announce(await signed({ entries, legacy: true, comment: `time:1\tversion:${NEWER_VERSION}\tx` }));
    const hub = startHub({ executable: installed.executable });
    await expect(refusal(hub)).rejects.toThrow("started with --stdio");
  });

  test("refuses what is not the announced, signed bundle", async ({ world, home, startHub, installed, signed }) => {
    const sound = await signed();
    const old = await signed({ comment: "version:0.0.1" });
    const foreign = await signed({ key: await makeSigningKey(home.path) });
    const changed = tarGz(SOUND).fill(1, 9, 10); // the header's name of a system, which unpacking ignores
    const beside = (entry: TarEntry) => signed({ entries: [...SOUND, entry] });
    const cases: [string, Announcement][] = [
      ["signed with another key", foreign],
      ["does not match its signature", { ...sound, archive: changed }],
      ["does not match its signature", { ...(await signed({ legacy: true })), archive: changed }],
      ["comment of the update's signature", editSignature(old, (file) => file.replace("0.0.1", NEWER_VERSION))],
      ["signature is malformed", editSignature(sound, (file) => file.split("\n").slice(0, 3).join("\n"))],
      ["signature is malformed", { ...sound, signature: "" }],
      ["states no version", await signed({ comment: `file:version:${NEWER_VERSION}` })],
      [`signed as version 0.0.1, not ${NEWER_VERSION}`, old],
      ["HTTPS only", { ...sound, url: `${world.coreApiOrigin}/update.tar.gz` }],
      ["unsafe path", await beside({ path: "../escaped" })],
      ["unsafe path", await beside({ path: join(home.path, "Applications/escaped") })],
      ["unsafe link", await beside({ path: "Hub.app/up", type: "symlink", target: "../.." })],
      ["unsupported type", await beside({ path: "Hub.app/hard", type: "hardlink", target: EXECUTABLE })],
      ["unpacks to too much", await beside({ path: "Hub.app/huge", declaredSize: 2 ** 30 })],
      ["exactly one application", await beside({ path: "Other.app/file" })],
      ["lacks the application's executable", await signed({ entries: [{ path: EXECUTABLE, mode: 0o644 }] })],
      ["lacks the application's executable", await signed({ entries: [{ path: `${EXECUTABLE}-2`, mode: 0o755 }] })],
    ];

    // One hub takes them all, so each refusal also shows that the one before it freed the busy flag and the lock.
    const hub = startHub({ executable: installed.executable });
    const before = fingerprint(dirname(installed.bundle));
    mkdirSync(hub.path(".corvela-update-1-1/left by a kill"), { recursive: true });
    for (const [message, update] of cases) {
      world.updates.announce(update);
      expect(await refusal(hub)).toContain(message);
    }
    world.updates.announce(sound);
    for (const [message, misbehaviour] of [
      ["answered 500", fault.status(500)],
      ["HTTPS only", fault.redirect(`${world.coreApiOrigin}/update.tar.gz`)],
      ["update is too large", fault.endless()],
    ] as const) {
      world.traffic.misbehave(ARCHIVE_URL, misbehaviour, 1);
      expect(await refusal(hub)).toContain(message);
    }
    expect(await refusal(hub, "0.0.1")).toBe("update_changed");
    expect(fingerprint(dirname(installed.bundle))).toEqual(before);
    // Each archive was received into a folder of the data root that went with it.
    expect(readdirSync(hub.path()).filter((name) => name.startsWith(".corvela-update-"))).toEqual([]);
  });

  test("trusts no signature while the build has no key", async ({ start, signed }) => {
    const { hub, world } = await start({ settings: ({ update }) => Object.assign(update, { pubkey: "" }) });
    world.updates.announce(await signed());
    expect(await refusal(hub)).toContain("no valid key");
  });

  test("fetches nothing when the offer is not the one that the player saw", async ({ hub, world, signed }) => {
    expect(await refusal(hub)).toBe("update_changed");
    world.updates.announce(await signed());
    expect(await refusal(hub, `${NEWER_VERSION}+same-precedence`)).toBe("update_changed");
    expect(world.traffic.requests(ARCHIVE_URL)).toEqual([]);
  });

  test("keeps other jobs and other hubs out, and needs a bundle", async ({ hub, world, startHub, signed }) => {
    world.updates.announce(await signed());
    const download = world.traffic.misbehave(ARCHIVE_URL, fault.hold());
    const first = refusal(hub);
    await download.reached;

    const other = startHub();
    expect(await refusal(hub)).toBe("runtime_busy");
    expect(await hub.call("check_hub_update")).toBe(NEWER_VERSION);
    expect(await refusal(other)).toBe("Herní prostředí právě používá jiný proces");

    download.end();
    expect(await first).toContain("not inside an application bundle");
    expect(await refusal(other)).toContain("not inside an application bundle");
  });

  test("leaves a running game alone", async ({ hub, world }) => {
    await hub.call("runtime_play", playing(world, MANAGED));
    await hub.gameReport();
    expect(await refusal(hub)).toBe("runtime_busy");
    expect(await refusal(hub)).toBe("runtime_busy"); // the refusal has not freed the game's flag
    expect(await hub.call("runtime_session_status")).toMatchObject({ phase: "running" });
  });

  test("turns to an administrator where it may not write", async ({
    world,
    home,
    startHub,
    installed,
    signed,
    skip,
  }) => {
    const applications = dirname(installed.bundle);
    skip(process.platform !== "linux", "a Mac would ask for a password");
    world.updates.announce(await signed());
    const before = fingerprint(applications);
    // Root writes everywhere, until it gives up its capabilities.
    const wrapper = process.getuid?.() === 0 ? ["setpriv", "--bounding-set=-all"] : [];
    const hub = startHub({ executable: installed.executable, wrapper, env: { TMPDIR: home.path } });

    chmodSync(applications, 0o555);
    const answer = await refusal(hub).finally(() => chmodSync(applications, 0o755));
    expect(answer).toContain("Only an administrator");
    expect(fingerprint(applications)).toEqual(before);
    expect(readdirSync(home.path).filter((name) => name.startsWith(".corvela-update-"))).toEqual([]);
  });
});

// strace makes the calls fail: here the exchange is renameat2, and a plain rename is rename.
describe("installing where the volume cannot swap, or the system refuses", () => {
  const noStrace = whyNoStrace();
  const APP_MANAGEMENT = "Allow Corvela Hub in System Settings, under Privacy & Security, App Management";

  test.for(["EINVAL", "EOPNOTSUPP", "ENOSYS"])(
    "swaps in with two renames where the exchange answers %s",
    async (error, { world, startHub, installed, applications, skip }) => {
      skip(noStrace !== undefined, noStrace);
      const update = await world.updates.publish();
      const hub = startHub({ executable: installed.executable, wrapper: failingCalls([`renameat2:error=${error}`]) });

      await updateAndRestart(hub);

      expect(fingerprint(installed.bundle)).toEqual(fingerprint(update.bundle));
      expect(readdirSync(applications)).toEqual(["Corvela Hub.app"]);
    },
  );

  test("leaves the old bundle in its place, and names the setting that the system wants", async ({
    world,
    startHub,
    installed,
    applications,
    signed,
    skip,
  }) => {
    skip(noStrace !== undefined, noStrace);
    world.updates.announce(await signed());
    const before = fingerprint(applications);
    // The thread that installs renames the old bundle aside first, then moves the new one in, and then puts one back.
    for (const [injections, message] of [
      [["renameat2:error=EPERM"], APP_MANAGEMENT],
      [["renameat2:error=EACCES"], APP_MANAGEMENT],
      [["renameat2:error=EINVAL", "rename:error=EPERM:when=1"], APP_MANAGEMENT],
      [["renameat2:error=EINVAL", "rename:error=EACCES:when=2"], APP_MANAGEMENT],
      [["renameat2:error=EINVAL", "rename:error=ENOSPC:when=2"], "No space left on device"],
    ] as const) {
      const hub = startHub({ executable: installed.executable, wrapper: failingCalls([...injections]) });
      expect(await refusal(hub), injections.join(" ")).toContain(message);
      await hub.close();
      expect(fingerprint(applications), injections.join(" ")).toEqual(before);
    }
  });

  test("keeps the old bundle where it was set aside when it cannot go back, and says where it lies", async ({
    world,
    startHub,
    installed,
    applications,
    signed,
    skip,
  }) => {
    skip(noStrace !== undefined, noStrace);
    world.updates.announce(await signed());
    const before = fingerprint(installed.bundle);
    // The new bundle cannot move in, and the old one cannot go back.
    const injections = ["renameat2:error=EINVAL", "rename:error=EACCES:when=2+"];
    const hub = startHub({ executable: installed.executable, wrapper: failingCalls(injections) });
    const message = await refusal(hub);
    await hub.close();

    const work = readdirSync(applications).filter((name) => name.startsWith(".corvela-update-"));
    expect(work).toHaveLength(1);
    const setAside = join(applications, work[0] ?? "", "old");
    expect(message).toContain(`move ${setAside} to ${installed.bundle}.`);
    expect(fingerprint(setAside)).toEqual(before);
  });
});
