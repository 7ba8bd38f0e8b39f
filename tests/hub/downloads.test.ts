import { existsSync } from "node:fs";
import { createServer } from "node:http";
import { connect } from "node:net";
import { expect, onTestFinished } from "vitest";
import { listenOnLoopback } from "../../sandbox/world/http/server";
import { type Fault, fault, filler, HOSTS, RUNNING_VERSION, test, waitFor } from "./harness";
import { expectMods, failedInstall, holds, RELEASE_RECORD } from "./harness/install";

test("each host is asked over one connection, and only downloads name the hub", async ({ hub, world }) => {
  await hub.call("runtime_install");
  for (const host of [HOSTS.assets, HOSTS.libraries, HOSTS.fabricMaven, HOSTS.gameData])
    expect(world.traffic.connections(host), host).toBe(1);

  const [release, manifest, ...downloads] = world.traffic.requests().map(({ headers }) => headers["user-agent"]);
  expect([release, manifest]).toEqual([undefined, undefined]);
  expect(new Set(downloads)).toEqual(new Set([`CORVELA-Hub/${RUNNING_VERSION}`]));
});

test("no answer but the whole, right file gets its name", async ({ hub, world }) => {
  const { client, versionDocument } = world.standard;
  const integrity = ({ path }: { path: string }) => `Nesouhlasí integrita souboru ${path}`;
  const tooLarge = "Stažený soubor je příliš velký";
  for (const [file, misbehaviour, message] of [
    [versionDocument, fault.corrupt(), integrity(versionDocument)],
    [client, fault.corrupt(), integrity(client)],
    [client, fault.short(), integrity(client)],
    [client, fault.status(204), integrity(client)],
    [client, fault.edit((body) => Buffer.concat([body, Buffer.of(0)])), tooLarge],
    [client, fault.endless(), tooLarge],
    [client, fault.cutOff(), "client.jar"],
    [client, fault.drop(), "client.jar"],
    [client, fault.status(404), "HTTP 404 Not Found"],
  ] as const) {
    const wrong = world.traffic.misbehave(file.url, misbehaviour);
    expect(await failedInstall(hub)).toContain(message);
    expect(existsSync(hub.path("game", file.path))).toBe(false);
    wrong.end();
  }

  for (const [misbehaviour, message] of [
    [fault.body(" \n"), "Chybí Maven checksum"],
    [fault.body("<html>"), "Neplatná velikost nebo hash"],
    [fault.body(Buffer.of(0xff)), "UTF-8"],
    [fault.edit((sha1) => sha1.toString().padEnd(4097)), "Příliš velká metadata"],
  ] as const) {
    world.traffic.misbehave(/\.sha1$/, misbehaviour, 1);
    expect(await failedInstall(hub)).toContain(message);
  }
  await hub.call("runtime_install");
});

test("a body that pauses is counted as it comes, under a temporary name", async ({ hub, world }) => {
  const { client } = world.standard;
  const downloaded = async () => (await hub.call("runtime_install_progress")).downloadedBytes;
  const stall = world.traffic.misbehave(client.url, fault.stall());
  const hold = world.traffic.misbehave(world.standard.fabric.profile.url, fault.hold());
  const installed = hub.call("runtime_install");
  await hold.reached;
  const before = await downloaded();
  hold.end();

  await waitFor("the first half", async () => (await downloaded()) === before + client.body.length / 2);
  expect(existsSync(hub.path("game", client.path))).toBe(false);
  stall.end();
  await installed;
  expect(holds(hub.path("game", client.path), client.body)).toBe(true);
});

test("a large body arrives whole, however its end is marked", async ({ hub, world }) => {
  const mods = ["sized", "chunked", "closed"].map((name) => ({
    filename: `${name}.jar`,
    body: filler(name, 6_000_001),
  }));
  const pack = world.packs.publishStandard("1.1.0", mods);
  const framings = [
    { "content-length": 6_000_001 },
    { "transfer-encoding": "chunked" },
    { "transfer-encoding": "identity", connection: "close" },
  ] as const;
  for (const [index, { url, body }] of pack.mods.entries())
    world.files.put(url, { status: 200, headers: framings[index], body: [body] });
  await hub.call("runtime_install");
  expectMods(hub, pack);
});

test("follows seven redirects, within the allow-list only", async ({ hub, world }) => {
  const { url } = world.standard.client;
  for (const location of [
    url.replace(HOSTS.gameData, HOSTS.stranger),
    url.replace(HOSTS.gameData, `${HOSTS.gameData}:8443`),
    url.replace("https://", "https://user@"),
    url.replace("https", "http"),
    `${world.coreApiOrigin}/client.jar`,
    "file:///etc/passwd",
  ]) {
    world.traffic.misbehave(url, fault.redirect(location), 1);
    expect(await failedInstall(hub), location).toBe("Nepovolené přesměrování");
  }
  expect(world.traffic.connections(HOSTS.stranger)).toBe(0);

  const statuses = [301, 302, 303, 307, 308];
  const onceMore: Fault = ({ request }) => {
    const hops = Number(request.query.get("hops")) + 1;
    return { status: statuses[hops % statuses.length] ?? 302, headers: { location: `client.jar?hops=${hops}` } };
  };
  world.traffic.misbehave(url, onceMore, 8);
  expect(await failedInstall(hub)).toBe("Nepovolené přesměrování");
  world.traffic.misbehave(url, onceMore, 7);
  await hub.call("runtime_install");
});

test.for(["unknown authority", "another host's"] as const)(
  "refuses a certificate: %s",
  async (flaw, { hub, world }) => {
    await world.presentBadCertificate(HOSTS.libraries, flaw);
    expect(await failedInstall(hub)).toMatch(/certificate.*libraries\.minecraft\.net/);
    expect(world.traffic.requests({ host: HOSTS.libraries })).toEqual([]);
  },
);

test("gives up on a Core API that stops in the middle of its answer", async ({ hub, world }) => {
  world.traffic.misbehave(RELEASE_RECORD, fault.stall());
  expect(await failedInstall(hub)).toMatch(/timed out after (79|[89]\d|\d{3})\d\d milliseconds/);
});

test("only downloads use the system's proxy, and trust the built-in roots alone", async ({ start, skip }) => {
  skip(process.platform !== "linux", "a Mac takes its proxy from the system's settings");
  // Without its detour the hub is the product. This proxy is then its only way to the vendors, and leads to the world.
  let detour = { httpsPort: 0, caFile: "" };
  const { startHub } = await start({
    settings(settings) {
      detour = settings.sandbox;
      Object.assign(settings, { sandbox: null });
    },
  });
  const asked: unknown[] = [];
  const server = createServer((request, response) => {
    asked.push(request.url);
    response.destroy();
  }).on("connect", (request, socket) => {
    asked.push(request.url);
    const vendor = connect(detour.httpsPort, "127.0.0.1", () => socket.write("HTTP/1.1 200 OK\r\n\r\n"));
    for (const end of [socket, vendor]) end.on("error", () => {});
    socket.pipe(vendor).pipe(socket);
  });
  const proxy = await listenOnLoopback(server);
  onTestFinished(proxy.close);

  const address = `http://127.0.0.1:${proxy.port}`;
  const trust = { SSL_CERT_FILE: detour.caFile, CURL_CA_BUNDLE: detour.caFile };
  const hub = startHub({ env: { https_proxy: address, http_proxy: address, all_proxy: address, ...trust } });
  expect(await failedInstall(hub)).toMatch(/certificate.*api\.adoptium\.net/);
  expect(asked).toEqual([`${HOSTS.adoptium}:443`]);
});
