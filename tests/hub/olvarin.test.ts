import { existsSync, lstatSync, readFileSync, rmSync, writeFileSync } from "node:fs";
import { describe, expect } from "vitest";
import { type Document, type Edits, fault, HOSTS, type Hub, test, type World, waitFor } from "./harness";
import { leftovers } from "./harness/install";
import { expectAllFree, MANAGED, permissions, playing } from "./harness/play";

const HOME = "jre.bundle/Contents/Home";

async function playOnce(hub: Hub, world: World): Promise<void> {
  await hub.call("runtime_play", playing(world, MANAGED));
  await hub.call("runtime_session_stop");
}

function vendorAddresses(world: World): string[] {
  const hosts: string[] = Object.values(HOSTS);
  const requests = world.traffic.requests().filter(({ host }) => hosts.includes(host));
  return requests.map(({ host, path }) => `https://${host}${path}`).sort();
}

function first<T>(items: T[]): T {
  return items[0] ?? expect.unreachable();
}

test("a first start fetches what an arm64 Mac needs, each file once", async ({ hub, world }) => {
  await playOnce(hub, world);
  const { javaRuntime: java, olvarin, packs } = world;
  const needed = olvarin.files.filter(({ path }) => !/natives-(linux|windows|macos)\.jar$/.test(path));
  const hosted = packs.olvarin.mods.filter(({ url }) => url.startsWith("https:"));
  const fetched = [java.index, java.manifest, ...java.files, ...needed, ...hosted];
  expect(vendorAddresses(world)).toEqual(fetched.map(({ url }) => url).sort());
  expect(world.traffic.connections(HOSTS.assets)).toBeLessThanOrEqual(12);

  const inJava = (path: string) => hub.path("olvarin", java.folder, path);
  for (const { path, executable } of java.files) expect(permissions(inJava(path)) === 0o755, path).toBe(executable);
  expect(lstatSync(inJava(`${HOME}/conf`)).isDirectory()).toBe(true);
  expect(lstatSync(inJava(`${HOME}/legal/java.xml/LICENSE`)).isFile()).toBe(true);
  expect(readFileSync(inJava(`${HOME}/legal/java.xml/LICENSE`), "utf8")).toContain("The licence of the stand-in Java");

  expect(readFileSync(hub.path("olvarin/game", olvarin.fabric.profile.path), "utf8")).not.toMatch(/time|\n/i);
  expect(readFileSync(hub.path("olvarin/ready"), "utf8")).toBe("1.0.4");
  expect(await hub.call("runtime_status")).toMatchObject({ managedOlvarinReady: true, installedVersion: null });
});

test("a later start fetches the Java index, and whatever is damaged", async ({ hub, world }) => {
  const { javaRuntime: java, olvarin } = world;
  await playOnce(hub, world);
  world.traffic.forget();
  await playOnce(hub, world);
  expect(vendorAddresses(world)).toEqual([java.index.url]);
  const finished = { phase: "Olvarin · verifying", current: 1, total: 1, downloadedBytes: 0 };
  expect(await hub.call("runtime_install_progress")).toEqual(finished);

  const damaged = [olvarin.versionDocument, olvarin.fabric.profile, olvarin.client, first(olvarin.assets)];
  for (const { path, body } of damaged) writeFileSync(hub.path("olvarin/game", path), "{}".padEnd(body.length));
  rmSync(hub.path("olvarin", java.folder, first(java.files).path));
  world.traffic.forget();
  await playOnce(hub, world);
  expect(vendorAddresses(world)).toEqual([java.index, first(java.files), ...damaged].map(({ url }) => url).sort());
});

test("reports each phase, and fetches twelve files at a time", async ({ hub, world }) => {
  const { javaRuntime: java, olvarin, traffic } = world;
  const phases = [
    { held: first(java.files), phase: "Java 25", total: java.files.length },
    { held: olvarin.fabric.profile, phase: "Minecraft & Fabric", total: 2 },
    { held: olvarin.client, phase: "Minecraft & Fabric · libraries", total: 10 },
  ].map((each) => ({ ...each, hold: traffic.misbehave(each.held.url, fault.hold()) }));
  const assets = traffic.misbehave({ host: HOSTS.assets }, fault.hold());
  const progress = () => hub.call("runtime_install_progress");

  const played = playOnce(hub, world);
  for (const { phase, total, hold } of phases) {
    await expect.poll(progress, { timeout: 60_000 }).toMatchObject({ phase, total, current: total - 1 });
    hold.end();
  }
  await waitFor("twelve downloads", () => traffic.requests({ host: HOSTS.assets }).length >= 12);
  expect(await progress()).toMatchObject({ phase: "Minecraft · assets", current: 0, total: olvarin.assets.length });
  expect(await hub.failure("runtime_session_start", { fail: false })).toBe(
    "Instalace, kontrola nebo relace již probíhá",
  );
  assets.end();
  await played;
  expect(traffic.connections(HOSTS.assets)).toBe(12);
});

test("tries a file twice, and then names it with the second error", async ({ hub, world }) => {
  const asset = first(world.olvarin.assets);
  world.traffic.misbehave(asset.url, fault.corrupt(), 2);
  world.traffic.misbehave(asset.url, fault.status(500), 1);
  const message = `${asset.path} · Nesouhlasí integrita souboru ${asset.path}`;
  expect(await hub.failure("runtime_play", playing(world, MANAGED))).toBe(message);
  expect(await hub.call("runtime_status")).toMatchObject({ managedOlvarinReady: false });

  await playOnce(hub, world);
  expect(world.traffic.requests(asset.url)).toHaveLength(4);
});

test("closing the hub ends it in the middle of a download, and the next one goes on", async ({ world, startHub }) => {
  // The exit deliberately waits for no install, so workers that have run out of files are never joined.
  const hub = startHub({ env: { TSAN_OPTIONS: "report_thread_leaks=0" } });
  const download = world.traffic.misbehave(world.olvarin.client.url, fault.stall());
  const unanswered = hub.call("runtime_play", playing(world, MANAGED)).catch(String);
  await download.reached;
  expect(await hub.close()).toEqual({ code: 0, signal: null });
  expect(await unanswered).toContain("without an answer");
  expect(existsSync(hub.path("olvarin/game", world.olvarin.client.path))).toBe(false);
  expect(leftovers(hub), "the stalled download's temporary file").not.toEqual([]);

  download.end();
  const next = startHub();
  await playOnce(next, world);
  expect(leftovers(next)).toEqual([]);
});

test("trusts only the pinned Fabric profile and loader, and only Olvarin's pack", async ({ hub, world }) => {
  const { profile, libraries } = world.olvarin.fabric;
  const loader = first(libraries.filter(({ path }) => path.includes("fabric-loader")));
  const standardPack = await (await fetch(world.coreApiOrigin + world.packs.standard.manifestPath)).json();
  const cases = [
    [world.packs.olvarin.manifestPath, fault.json(standardPack), "The pack does not match Olvarin."],
    [profile.url, fault.json([]), "Invalid Fabric profile"],
    [profile.url, fault.edit((body) => `${body}`.replace("Knot", "Evil")), "Fabric profile checksum does not match"],
  ] as const;
  for (const [address, answer, message] of cases) {
    world.traffic.misbehave(address, answer, 1);
    expect(await hub.failure("runtime_play", playing(world, MANAGED))).toBe(message);
  }
  expect(existsSync(hub.path("olvarin/game", profile.path))).toBe(false);

  world.traffic.misbehave(loader.url, fault.corrupt());
  expect(await hub.failure("runtime_play", playing(world, MANAGED))).toContain(`integrita souboru ${loader.path}`);
});

describe("the vendors' documents", () => {
  const runtimes = (index: Document) => index["mac-os-arm64"]["java-runtime-epsilon"];
  const javaEntries = (entries: object): Edits => ({ javaManifest: ({ files }) => Object.assign(files, entries) });
  const folders = (count: number) => Array.from({ length: count }, (_, index) => [`f${index}`, { type: "directory" }]);
  const fileOf = (size: number) => ({ type: "file", downloads: { raw: { url: "", sha1: "", size } } });
  const licenceLink = { [`${HOME}/legal/a/LICENSE`]: { type: "link", target: "../b/LICENSE" } };
  const assetEntries = (entries: object): Edits => ({ assetIndex: ({ objects }) => Object.assign(objects, entries) });
  const hash = "a".repeat(40);

  const REFUSALS: [string, Edits][] = [
    ["Java 25 is unavailable", { javaIndex: (index) => Object.assign(runtimes(index)[0].version, { name: "25" }) }],
    [
      "Invalid Java manifest hash",
      { javaIndex: (index) => Object.assign(runtimes(index)[0].manifest, { sha1: ".." }) },
    ],
    ["Java files are missing", { javaManifest: (manifest) => Object.assign(manifest, { files: [] }) }],
    ["Invalid Java manifest", javaEntries(Object.fromEntries(folders(2000)))],
    ["Unrecognized entry in Java distribution", javaEntries({ a: { type: "socket" } })],
    ["Nepovolená cesta", javaEntries({ "../outside": { type: "directory" } })],
    ["Download size missing", javaEntries({ a: fileOf(1.5) })],
    ["Invalid Java distribution size", javaEntries({ a: fileOf(2 ** 63), b: fileOf(2 ** 63) })],
    ["Java distribution exceeds the size limit", javaEntries({ a: fileOf(2 ** 29) })],
    ["Java licence target is missing", javaEntries(licenceLink)],
    [
      "Java licence must refer to a file",
      javaEntries({ ...licenceLink, [`${HOME}/legal/b/LICENSE`]: { type: "directory" } }),
    ],
    ["The Java 25 executable is missing", { javaManifest: ({ files }) => delete files[`${HOME}/bin/java`] }],
    [
      "Minecraft metadata do not match the Olvarin release",
      { versionDocument: ({ javaVersion }) => Object.assign(javaVersion, { component: "java-runtime-delta" }) },
    ],
    ["Chybí metadata: sha256", { fabricProfile: ({ libraries }) => delete libraries[0].sha256 }],
    ["Minecraft asset index is invalid", { assetIndex: (index) => Object.assign(index, { objects: [] }) }],
    ["Invalid Minecraft asset hash", assetEntries({ a: { hash: "../..".padEnd(40, "a"), size: 1 } })],
    ["Missing Minecraft asset size", assetEntries({ a: { hash, size: -1 } })],
    ["Inconsistent Minecraft asset size", assetEntries({ a: { hash, size: 1 }, b: { hash, size: 2 } })],
    ["Chybí JVM parametr pro macOS", { versionDocument: (document) => delete document.arguments }],
  ];

  test.for(REFUSALS)("are refused: %s", async ([message, edit], { start }) => {
    const { hub, world } = await start({ edit });
    expect(await hub.failure("runtime_play", playing(world, MANAGED))).toBe(message);
    expect(existsSync(hub.path("olvarin/ready"))).toBe(false);
    await expectAllFree(hub, world);
  });

  test("may list other runtimes first, and leave out what is optional", async ({ start }) => {
    const edit: Edits = {
      javaIndex: (index) => runtimes(index).unshift({ version: { name: "24.0.2" } }, {}),
      versionDocument(document) {
        delete document.logging;
        document.libraries.push({ name: "without:any:download" });
      },
      fabricProfile({ libraries }) {
        delete libraries[0].size;
        libraries[0].url += "/";
      },
    };
    const { hub, world } = await start({ edit });
    await playOnce(hub, world);
  });
});
