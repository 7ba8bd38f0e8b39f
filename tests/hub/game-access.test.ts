import { existsSync } from "node:fs";
import { expect } from "vitest";
import { type Fault, fault, test } from "./harness";
import { MANAGED, playing } from "./harness/play";

const RELEASE = "/api/v1/game/release";
const SERVER = "/api/v1/game/server";
const CREDENTIALS = "/api/v1/player/minecraft";

/** What a managed start says once it has been admitted, since these tests keep the pack from it. */
const ADMITTED = "Core API neposkytlo herní modpack (HTTP 404 Not Found).";

const withFields = (fields: object) => fault.edit((body) => JSON.stringify({ ...JSON.parse(`${body}`), ...fields }));
const paddedTo = (length: number) => fault.edit((body) => `${body}`.padEnd(length));

const ANSWERS: { path: string; outcomes: Record<string, Fault[]> }[] = [
  {
    path: RELEASE,
    outcomes: {
      "Herní vydání nelze ověřit.": [fault.drop(), fault.status(404), fault.body("<html>"), fault.endless()],
      "Spuštění profilu CORVELA 26.3 není v Core API povolené.": [
        fault.json([]),
        withFields({ managedOlvarin: "true" }),
        withFields({ launchEnabled: false }),
        withFields({ installedProfile: { minecraftVersion: "26.4", fabricVersion: "0.20.1" } }),
        withFields({ installedProfile: { minecraftVersion: "26.3" } }),
      ],
      [ADMITTED]: [withFields({ installationEnabled: false })],
    },
  },
  {
    path: SERVER,
    outcomes: {
      "Stav serveru nelze ověřit.": [fault.drop(), fault.status(503), fault.body("online"), fault.endless()],
      "Herní server není dostupný.": [fault.json({ state: "offline" }), withFields({ state: 1 }), fault.json(null)],
      "Herní server vyžaduje jinou verzi Minecraftu.": [
        withFields({ minecraftVersion: "1.21.1" }),
        withFields({ minecraftVersion: 26.3 }),
      ],
    },
  },
  {
    path: CREDENTIALS,
    outcomes: {
      "Herní přístup je pozastaven.": [fault.status(403)],
      "Obnov ověření Minecraft účtu v Nastavení.": [fault.status(409)],
      "Core API nevydalo herní relaci.": [fault.status(401), fault.redirect(CREDENTIALS, 307)],
      "Chybí platná herní relace.": [fault.cutOff()],
      "Neplatná odpověď herní relace.": [
        paddedTo(65_537),
        fault.endless(),
        fault.short(),
        withFields({ xuid: undefined }),
        withFields({ xuid: 25 }),
        fault.edit((body) => `${body}`.replace("{", '{"name":"Twice",')),
      ],
      "Neplatná herní relace.": [
        { uuid: "5c0e1a7b-9d3f-4e62-a8b1-c4d7e0f31a2b" },
        { name: "ab" },
        { name: "a".repeat(17) },
        { name: "--demo" },
        { accessToken: "a".repeat(15) },
        { accessToken: "a".repeat(8193) },
        { accessToken: "with a space in the middle" },
        { xuid: "1".repeat(21) },
        { xuid: "x" },
        { clientId: "g".repeat(36) },
        { clientId: "a".repeat(35) },
      ].map(withFields),
      [ADMITTED]: [
        paddedTo(65_536),
        withFields({ extra: {}, xuid: "", name: "a_1", accessToken: "a".repeat(16), clientId: "-".repeat(36) }),
        withFields({ uuid: "F".repeat(32), xuid: "1".repeat(20), name: "a".repeat(16), accessToken: "-".repeat(8192) }),
      ],
      "Core API je nedostupné.": [fault.drop()],
    },
  },
];

test.for(ANSWERS)("judges the answer of $path before it installs", async ({ path, outcomes }, { hub, world }) => {
  world.traffic.misbehave(world.packs.olvarin.manifestPath, fault.status(404));
  for (const [message, faults] of Object.entries(outcomes)) {
    for (const [index, each] of faults.entries()) {
      const misbehaviour = world.traffic.misbehave(path, each);
      expect.soft(await hub.failure("runtime_play", playing(world, MANAGED)), `case ${index}`).toBe(message);
      misbehaviour.end();
    }
  }
  expect(existsSync(hub.path("olvarin"))).toBe(false);
});

test("sends the hub's token only if it is well formed, unchanged, and for the credentials alone", async ({
  hub,
  world,
}) => {
  world.traffic.misbehave(world.packs.olvarin.manifestPath, fault.status(404));
  const token = world.accounts.signIn().toUpperCase();
  for (const session of [token.slice(1), `g${token.slice(1)}`, `${token}\r\nX-Injected: 1`])
    expect(await hub.failure("runtime_play", { session, ...MANAGED })).toBe("Vyžaduje se platná relace CORVELA.");
  expect(await hub.failure("runtime_play", { session: token, ...MANAGED })).toBe(ADMITTED);

  const authorised = world.traffic.requests().filter(({ headers }) => headers.authorization);
  expect(authorised).toMatchObject([
    {
      method: "POST",
      path: CREDENTIALS,
      headers: { authorization: `Bearer ${token}`, "content-type": "application/json" },
      body: Buffer.from('{"action":"launch"}'),
    },
  ]);
});

test.for([
  { gameServer: "a".repeat(259), message: "Herní server není dostupný." },
  { gameServer: "a".repeat(260), message: "Neplatná adresa herního serveru." },
  { gameServer: "example.org/x", message: "Neplatná adresa herního serveru." },
])("checks the build's server address before it asks (%#)", async ({ gameServer, message }, { start }) => {
  const { hub, world } = await start({ settings: (settings) => Object.assign(settings, { gameServer }) });
  world.server.state = "offline";
  expect(await hub.failure("runtime_play", playing(world, MANAGED))).toBe(message);
});
