import {
  existsSync,
  mkdirSync,
  readdirSync,
  readFileSync,
  renameSync,
  rmSync,
  symlinkSync,
  writeFileSync,
} from "node:fs";
import { join } from "node:path";
import { isDeepStrictEqual } from "node:util";
import { describe, expect } from "vitest";
import {
  type Document,
  digest,
  type Edits,
  fault,
  fingerprint,
  HOSTS,
  type Match,
  mod,
  tarGz,
  test,
  type World,
  waitFor,
} from "./harness";
import { expectMods, failedInstall, holds, leftovers, RELEASE_RECORD } from "./harness/install";

const INSTALLATION_ID = "test-1.21.1-fabric-0.16.14";
const MANIFEST = "/api/v1/game/modpack";

const requested = (world: World) => world.traffic.requests().map(({ path }) => path);
const pathOf = (url: string) => new URL(url).pathname;
const isForAMac = ({ path }: { path: string }) => !/natives-(linux|windows)/.test(path);

describe("a sound world", () => {
  test("a first install leaves a whole game, and a second only asks the Core API", async ({ hub, world }) => {
    const { files, fabric } = world.standard;
    expect(await hub.call("runtime_install")).toMatchObject({
      installedVersion: "1.0.0",
      prepared: true,
      managedJava: true,
      java: { version: "21.0.5" },
    });

    const installed = files.filter(({ path, body }) => holds(hub.path("game", path), body)).map(({ path }) => path);
    expect(installed).toEqual(
      files.filter((file) => isForAMac(file) && file !== fabric.profile).map(({ path }) => path),
    );
    const profile = readFileSync(hub.path("game", fabric.profile.path), "utf8");
    expect(JSON.parse(profile)).toEqual(JSON.parse(fabric.profile.body.toString()));
    expect(profile).toMatch(/^{\n {2}"arguments": {\n/);
    expect(readFileSync(hub.path("installed-release.json"), "utf8")).toBe(
      JSON.stringify(
        {
          fabricVersion: "0.16.14",
          javaMajor: 21,
          launchEnabled: false,
          minecraftVersion: "1.21.1",
          platform: "macos-aarch64",
          version: INSTALLATION_ID,
        },
        null,
        2,
      ),
    );
    expectMods(hub, world.packs.standard);
    expect(leftovers(hub)).toEqual([]);
    expect(existsSync(hub.path("modpack-backups"))).toBe(false);
    expect(new Set(requested(world)).size, "each file once").toBe(requested(world).length);
    expect(world.traffic.requests(world.temurin.queryUrl).map(({ query }) => `${query}`)).toEqual([
      "architecture=aarch64&image_type=jre&os=mac&vendor=eclipse",
    ]);

    const before = fingerprint(hub.path());
    world.traffic.forget();
    await hub.call("runtime_install");
    expect(requested(world)).toEqual([RELEASE_RECORD, MANIFEST]);
    expect(fingerprint(hub.path())).toEqual(before);
    expect(await hub.call("runtime_install_progress")).toEqual({
      phase: "Ověření herního balíčku",
      current: 1,
      total: 1,
      downloadedBytes: 0,
    });
  });

  test("a repair fetches the damaged file and no other", async ({ hub, world }) => {
    await hub.call("runtime_install");
    const { assets, client, fabric } = world.standard;
    for (const { path, url, body } of [client, ...assets.slice(-1)]) {
      writeFileSync(hub.path("game", path), Buffer.alloc(body.length));
      world.traffic.forget();
      await hub.call("runtime_install");

      expect(holds(hub.path("game", path), body)).toBe(true);
      const metadata = [RELEASE_RECORD, MANIFEST, pathOf(world.temurin.queryUrl), pathOf(fabric.profile.url)];
      expect(requested(world).filter((each) => !each.endsWith(".sha1"))).toEqual([...metadata, pathOf(url)]);
      expect((await hub.call("runtime_install_progress")).downloadedBytes).toBe(body.length);
    }

    const jar = "lanterns-1.2.0.jar";
    writeFileSync(hub.path("game/mods", jar), "damaged");
    expect((await hub.call("runtime_status")).installedVersion).toBe(INSTALLATION_ID);
    world.traffic.forget();
    expect((await hub.call("runtime_install")).installedVersion).toBe("1.0.0");
    expect(requested(world)).toEqual([RELEASE_RECORD, MANIFEST, `/api/v1/game/artifacts/1.0.0/${jar}`]);
  });

  test("a pack update fetches what is new, and keeps the old set as a backup", async ({ hub, world }) => {
    await hub.call("runtime_install");
    const old = fingerprint(hub.path("game/mods"));
    const next = [mod("lanterns-1.2.0.jar"), mod("waystones-2.0.1.jar", "rebuilt"), mod("new+1.jar")];
    const pack = world.packs.publishStandard("1.1.0", next);
    world.traffic.forget();

    expect((await hub.call("runtime_install")).installedVersion).toBe("1.1.0");
    expectMods(hub, pack);
    expect(requested(world).slice(2)).toEqual(pack.mods.slice(1).map(({ url }) => url));
    const backups = readdirSync(hub.path("modpack-backups"));
    expect(backups).toEqual([expect.stringMatching(new RegExp(`^${hub.pid}-\\d{19}$`))]);
    expect(fingerprint(hub.path("modpack-backups", ...backups))).toEqual(old);

    const testPack = world.packs.publishTestPack();
    world.traffic.misbehave({ host: HOSTS.mods }, fault.corrupt(), 1);
    rmSync(hub.path("game/mods/lanterns-1.2.0.jar"));
    expect(await failedInstall(hub)).toBe("Nesouhlasí kontrolní součet nebo velikost modu");
    expect((await hub.call("runtime_install")).installedVersion).toBe(testPack.version);
    expectMods(hub, testPack);
  });

  test("reports each phase while it keeps other jobs and other hubs out", async ({ hub, world, startHub }) => {
    const { standard, temurin, packs } = world;
    const stops: [Match, string, number, number][] = [
      [MANIFEST, "Ověření vydání", 0, 1],
      [temurin.archiveUrl, "Java 21 ARM64", 0, 1],
      [standard.fabric.profile.url, "Minecraft metadata", 1, 2],
      [standard.client.url, "Minecraft klient", 0, 1],
      // The library before it is for Linux, and has counted all the same.
      [/natives-macos\.jar$/, "Minecraft knihovny", 4, 7],
      [/fabric-loader-0\.16\.14\.jar$/, "Fabric knihovny", 3, 4],
      [{ host: HOSTS.assets }, "Textury a zvuky", 0, standard.assets.length + 1],
      [standard.logConfig.url, "Dokončení", 0, 1],
      [/lanterns/, "Aktualizace herního balíčku", 1, 3],
    ];
    const held = stops.map(([match, phase, current, total]) => ({
      hold: world.traffic.misbehave(match, fault.hold()),
      progress: { phase, current, total },
    }));
    expect(JSON.stringify(await hub.call("runtime_install_progress"))).toBe(
      '{"phase":"","current":0,"total":0,"downloadedBytes":0}',
    );

    const other = startHub();
    const installed = hub.call("runtime_install");
    for (const { hold, progress } of held) {
      await Promise.race([hold.reached, installed]);
      expect(await hub.failure("runtime_install")).toBe("Instalace již probíhá");
      expect(await other.failure("runtime_install")).toBe("Herní prostředí právě používá jiný proces");
      // A file counts once it has its name, which its flush may still hold up.
      await waitFor(`${progress.phase} at ${progress.current}`, async () => {
        const { phase, current, total } = await hub.call("runtime_install_progress");
        return isDeepStrictEqual({ phase, current, total }, progress);
      });
      hold.end();
    }
    await installed;

    const archives = readdirSync(hub.path("downloads")).map((name) => ({
      body: readFileSync(hub.path("downloads", name)),
    }));
    const gameFiles = standard.files.filter((file) => isForAMac(file) && file !== standard.fabric.profile);
    const downloadedBytes = [...archives, ...gameFiles, ...packs.standard.mods].reduce(
      (sum, { body }) => sum + body.length,
      0,
    );
    expect(await hub.call("runtime_install_progress")).toEqual({
      phase: "Instalace dokončena",
      current: 1,
      total: 1,
      downloadedBytes,
    });
    await other.call("runtime_install");
  });

  test("takes old-style natives, and the best checksum of each Fabric library", async ({ start }) => {
    const { hub, world } = await start({
      edit: {
        versionDocument({ libraries: [first, , , linux] }) {
          first.natives = { osx: ["natives-osx-$", "{arch}"].join("") };
          first.downloads.classifiers = { "natives-osx-64": linux.downloads.artifact };
        },
        fabricProfile({ libraries: [first, second] }) {
          Object.assign(first, { sha256: "a".repeat(63), url: `${first.url}//` });
          Object.assign(second, { sha256: second.sha256.toUpperCase(), sha1: "a".repeat(40) });
        },
      },
    });
    world.traffic.misbehave(
      /\.sha1$/,
      fault.edit((sha1) => `\n ${sha1}  some-file.jar\n`),
    );
    await hub.call("runtime_install");
    expect(world.traffic.requests(/natives-linux/)).toHaveLength(1);
    expect(world.traffic.requests(/\.sha1$/)).toHaveLength(2);
  });
});

describe("refusals", () => {
  test("nothing is touched unless the Core API offers a release that this hub installs", async ({ hub, world }) => {
    await hub.call("runtime_install");
    const before = fingerprint(hub.path());
    const forbidden = "Core API nepovolilo kompatibilní vydání";
    const replace = (from: string, to: string) => fault.edit((body) => body.toString().replace(from, to));
    const padTo = (size: number) => fault.edit((body) => body.toString().padEnd(size));

    for (const [match, misbehaviour, message] of [
      [RELEASE_RECORD, replace('"installationEnabled":true', '"installationEnabled":"true"'), forbidden],
      [RELEASE_RECORD, replace('"1.21.1"', '"1.21.2"'), forbidden],
      [RELEASE_RECORD, replace('"0.16.14"', "null"), forbidden],
      [RELEASE_RECORD, replace('"javaMajor":21', '"javaMajor":21.0'), forbidden],
      [RELEASE_RECORD, replace('"1.0.0"', '"1.0.1"'), "Vydání se během kontroly změnilo. Opakuj aktualizaci."],
      [RELEASE_RECORD, fault.status(503), "503 Service Unavailable"],
      [RELEASE_RECORD, fault.redirect(RELEASE_RECORD), "parse error"],
      [RELEASE_RECORD, fault.body("[".repeat(100_000)), "nested too deeply"],
      [RELEASE_RECORD, fault.body(Buffer.from('"\xff"', "latin1")), "UTF-8"],
      [RELEASE_RECORD, fault.endless(), "Příliš velká metadata"],
      [MANIFEST, fault.status(404), "Core API neposkytlo herní modpack (HTTP 404 Not Found)."],
      [MANIFEST, fault.redirect(MANIFEST), "Core API neposkytlo herní modpack (HTTP 302 Found)."],
      [MANIFEST, padTo(256 * 1024 + 1), "Příliš velký manifest modů"],
      [MANIFEST, replace("/api/v1/game/artifacts/", "https://stranger.test/"), "Neplatná položka manifestu modů"],
    ] as const) {
      world.traffic.misbehave(match, misbehaviour, 1);
      expect(await failedInstall(hub)).toContain(message);
    }
    expect(fingerprint(hub.path())).toEqual(before);

    world.traffic.misbehave(MANIFEST, padTo(256 * 1024));
    await hub.call("runtime_install");
  });

  test("a mod that does not arrive whole leaves the old set", async ({ hub, world }) => {
    await hub.call("runtime_install");
    const old = world.packs.standard;
    const pack = world.packs.publishStandard("1.1.0", [mod("first.jar"), mod("second.jar")]);
    const mismatch = "Nesouhlasí kontrolní součet nebo velikost modu";
    for (const [misbehaviour, message] of [
      [fault.corrupt(), mismatch],
      [fault.short(), mismatch],
      [fault.endless(), mismatch],
      [fault.cutOff(), "second.jar"],
      [fault.status(404), "404 Not Found"],
      [fault.redirect("second.jar"), "Stažení modu nebylo úspěšné"],
    ] as const) {
      world.traffic.misbehave(/second\.jar$/, misbehaviour, 1);
      expect(await failedInstall(hub)).toContain(message);
      expectMods(hub, old);
    }
    await hub.call("runtime_install");
    expectMods(hub, pack);
  });

  test("a Java that cannot be trusted leaves the previous one", async ({ hub, world }) => {
    const { temurin } = world;
    await hub.call("runtime_install");
    const java = fingerprint(hub.path("java"));
    rmSync(hub.path("game", world.standard.client.path));

    const offering = (changes: object) =>
      fault.edit((body) => {
        const releases = JSON.parse(body.toString());
        Object.assign(releases[0].binary.package, changes);
        return JSON.stringify(releases);
      });
    for (const [answer, message] of [
      [fault.json([]), "Temurin 21 ARM64 není dostupná"],
      [fault.json({ binary: { package: {} } }), "Temurin 21 ARM64 není dostupná"],
      [offering({ checksum: "a".repeat(40) }), "Chybí SHA256 Javy"],
      [offering({ checksum: "../".repeat(21).padEnd(64, "a") }), "Neplatná velikost nebo hash"],
      [offering({ checksum: "a".repeat(64) }), `Nesouhlasí integrita souboru downloads/java-${"a".repeat(64)}.tar.gz`],
      [offering({ name: "a/b.tar.gz" }), "Nečekaný formát Javy"],
      [offering({ name: "java.pkg" }), "Nečekaný formát Javy"],
      [offering({ link: null }), "Chybí metadata: link"],
      [offering({ link: `https://${HOSTS.stranger}/java`, size: 1 }), "Nepovolený zdroj souboru"],
      [offering({ size: -1 }), "Chybí velikost Javy"],
      [offering({ size: 2 ** 30 + 1 }), "Neplatná velikost nebo hash"],
    ] as const) {
      world.traffic.misbehave(temurin.queryUrl, answer, 1);
      expect(await failedInstall(hub)).toBe(message);
    }
    temurin.publish(tarGz([{ path: "jre/huge", declaredSize: 2 ** 31 + 1 }]));
    expect(await failedInstall(hub)).toBe("Příliš velký rozbalený archiv");

    expect(fingerprint(hub.path("java"))).toEqual(java);
    expect(existsSync(hub.path("installed-release.json"))).toBe(false);
    const checksum = temurin.publish(tarGz([...temurin.entries(), { path: `${temurin.topFolder}/news` }]));
    await hub.call("runtime_install");
    expect(readFileSync(hub.path("java/temurin-21/.corvela-sha256"), "utf8")).toBe(checksum);
  });

  const version = (versionDocument: (document: Document) => unknown): Edits => ({ versionDocument });
  const profile = (fabricProfile: (document: Document) => unknown): Edits => ({ fabricProfile });
  const firstAsset = (changes: object): Edits => ({
    assetIndex: ({ objects }) => Object.assign(Object.values<object>(objects)[0] ?? {}, changes),
  });

  test.for<[string, Edits]>([
    ["Nesouhlasí Minecraft metadata", version((it) => Object.assign(it.javaVersion, { majorVersion: 17 }))],
    ["Nesouhlasí Fabric profil", profile((it) => Object.assign(it, { id: "../../elsewhere" }))],
    ["Chybí metadata: inheritsFrom", profile((it) => delete it.inheritsFrom)],
    ["Chybí Minecraft klient", version((it) => delete it.downloads)],
    ["Chybí velikost", version((it) => delete it.downloads.client.size)],
    ["Nepovolená cesta", version((it) => Object.assign(it.libraries[0].downloads.artifact, { path: "../../x.jar" }))],
    ["Chybí native knihovna", version((it) => Object.assign(it.libraries[0], { natives: { osx: "natives" } }))],
    ["Neplatná pravidla", profile((it) => Object.assign(it.libraries[0], { rules: {} }))],
    ["Chybí index assets", version((it) => delete it.assetIndex)],
    ["Chybí seznam assets", { assetIndex: (it) => Object.assign(it, { objects: [] }) }],
    ["Neplatný hash assetu", firstAsset({ hash: digest("sha256", "") })],
    ["Chybí velikost assetu", firstAsset({ size: 1.5 })],
  ])("a vendor's document earns %s", async ([message, edit], { start }) => {
    const { hub } = await start({ edit });
    expect(await failedInstall(hub)).toBe(message);
    expect((await hub.call("runtime_status")).installedVersion).toBeNull();
  });

  test("nothing is written through a link", async ({ hub, home }) => {
    const elsewhere = join(home.path, "elsewhere");
    mkdirSync(elsewhere);
    await hub.call("runtime_install");
    for (const place of ["game/assets/objects", "game/mods", "java", "installed-release.json", ".runtime.lock", ""]) {
      const aside = join(home.path, "aside");
      renameSync(hub.path(place), aside);
      symlinkSync(elsewhere, hub.path(place));
      expect(await hub.failure("runtime_install"), place).toBe("Symbolický odkaz v instalační cestě");
      rmSync(hub.path(place));
      renameSync(aside, hub.path(place));
    }
    expect(readdirSync(elsewhere)).toEqual([]);
  });

  test("a disk that takes no more is an error like any other", async ({ startHub }) => {
    const cramped = startHub({ wrapper: ["sh", "-c", 'trap "" XFSZ; ulimit -f 100; exec "$@"', "sh"] });
    expect(await failedInstall(cramped)).toBe("File too large");
    expect(readdirSync(cramped.path("downloads"))).toEqual([]);
    await startHub().call("runtime_install");
  });
});
