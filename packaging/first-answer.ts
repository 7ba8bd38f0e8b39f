// `node --import tsx packaging/first-answer.ts BUNDLE SETTINGS`: starts the hub of a finished bundle, and waits until its
// page has asked for an update. That request is the first thing that the product sends: it shows that the executable
// loaded, that the window showed the embedded page, and that the page's call reached the native side, which opened a
// connection to the update host of SETTINGS. The macOS workflow runs it on the bundle of a trial release.
//
// The connection comes here, on loopback, and goes no further: on macOS the update host must resolve to 127.0.0.1
// (the workflow writes it into /etc/hosts) and this listens on port 443; on Linux the hub is given this as its proxy.
// Either way the host's name arrives in plain text, in the TLS greeting or in the proxy request.
import { type ChildProcess, spawn } from "node:child_process";
import { lookup } from "node:dns/promises";
import { once } from "node:events";
import { readFileSync } from "node:fs";
import { type AddressInfo, createServer, type Server } from "node:net";
import { PrivateHome } from "../sandbox/support/home";
import { makeTemporaryFolder, removeFolder } from "../sandbox/support/paths";
import { executableIn } from "./bundle";
import { Refusal } from "./tools";

const LIMIT_MS = 120_000;
const ON_MACOS = process.platform === "darwin";

/** Resolves once a connection names `host`. */
function awaitGreeting(server: Server, host: string): Promise<void> {
  return new Promise((resolve) => {
    server.on("connection", (socket) => {
      let received = "";
      socket.on("error", () => {});
      socket.on("data", (bytes) => {
        received += bytes.toString("latin1");
        if (!received.includes(host)) return;
        socket.destroy();
        resolve();
      });
    });
  });
}

async function listen(host: string): Promise<Server> {
  if (ON_MACOS && (await lookup(host).catch(() => undefined))?.address !== "127.0.0.1")
    throw new Refusal(`${host} must resolve to 127.0.0.1 here, for instance through /etc/hosts.`);
  const server = createServer();
  await once(server.listen(ON_MACOS ? 443 : 0, "127.0.0.1"), "listening");
  return server;
}

function startHub(bundle: string, home: PrivateHome, server: Server): ChildProcess {
  const proxy = `http://127.0.0.1:${(server.address() as AddressInfo).port}`;
  const env = { ...process.env, ...home.env, ...(ON_MACOS ? {} : { https_proxy: proxy, no_proxy: "" }) };
  return spawn(executableIn(bundle), [], { env, stdio: ["ignore", "inherit", "inherit"] });
}

async function firstAnswer(bundle: string, settingsFile: string): Promise<void> {
  const { update } = JSON.parse(readFileSync(settingsFile, "utf8"));
  const host = new URL(update.endpoint).hostname;
  const server = await listen(host);
  const folder = makeTemporaryFolder("first-answer");
  const hub = startHub(bundle, new PrivateHome(folder), server);
  try {
    const ended = once(hub, "exit").then(([code, signal]) => {
      throw new Refusal(`The hub ended (${signal ?? code}) before it asked for an update.`);
    });
    const limit = new Promise((_, reject) =>
      setTimeout(
        () => reject(new Refusal(`The hub did not ask ${host} for an update within ${LIMIT_MS} ms.`)),
        LIMIT_MS,
      ).unref(),
    );
    await Promise.race([awaitGreeting(server, host), ended, limit]);
    console.log(`The hub started from ${bundle} and asked ${host} for an update.`);
  } finally {
    hub.kill();
    server.close();
    removeFolder(folder);
  }
}

const [bundle, settingsFile] = process.argv.slice(2);
await (bundle && settingsFile
  ? firstAnswer(bundle, settingsFile)
  : Promise.reject(new Refusal("usage: first-answer.ts BUNDLE SETTINGS"))
).catch((error) => {
  console.error(error instanceof Refusal ? error.message : error);
  process.exitCode = 1;
});
