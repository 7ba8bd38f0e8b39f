import { mkdirSync, readdirSync, writeFileSync } from "node:fs";
import { join, relative } from "node:path";
import { removeFolder } from "../sandbox/support/paths";
import { runTool } from "../sandbox/support/run-tool";
import { digest, type GameFile, type World } from "../sandbox/world";
import { timed } from "./measure";

const ROOM_FOR_OUTPUT = { maxBuffer: 64 * 1024 * 1024 };

/** One `openssl` over every file in the given folders below `root`. */
export function hashWithOpenssl(root: string, folders: string[]): Promise<number> {
  const files = folders
    .flatMap((folder) => readdirSync(join(root, folder), { recursive: true, withFileTypes: true }))
    .filter((entry) => entry.isFile())
    .map((entry) => relative(root, join(entry.parentPath, entry.name)));
  return timed(() => runTool("openssl", ["dgst", "-sha1", ...files], { cwd: root, ...ROOM_FOR_OUTPUT }));
}

/** One `curl` for the files that the hub has just fetched, into the emptied `cwd`; then they are flushed and checked. */
export function fetchWithCurl(world: World, cwd: string, options: string[]): Promise<number> {
  const files = fetchedFiles(world);
  removeFolder(cwd);
  mkdirSync(cwd);
  writeFileSync(join(cwd, "addresses"), files.map(({ url, path }) => `url = "${url}"\noutput = "${path}"\n`).join(""));
  writeFileSync(join(cwd, "digests"), files.map(({ path, body }) => `${digest("sha1", body)}  ${path}\n`).join(""));

  const { caFile, httpsPort } = world.settings.sandbox;
  const route = ["--noproxy", "*", "--cacert", caFile, "--connect-to", `:443:127.0.0.1:${httpsPort}`];
  const manner = ["--no-progress-meter", "--fail", "--create-dirs", ...options];
  return timed(async () => {
    await runTool("curl", ["--disable", ...route, ...manner, "--config", "addresses"], { cwd });
    await runTool("sync");
    await runTool("sha1sum", ["--quiet", "-c", "digests"], { cwd });
  });
}

/** Taken from the world's record, so that the peer's list cannot differ from the hub's. */
function fetchedFiles({ traffic, files, coreApiOrigin }: World): GameFile[] {
  return traffic.requests({ method: "GET" }).flatMap(({ host, path }) => {
    const onCoreApi = host === new URL(coreApiOrigin).hostname;
    const url = (onCoreApi ? coreApiOrigin : `https://${host}`) + path;
    const body = files.find(onCoreApi ? path : url)?.body;
    return Buffer.isBuffer(body) ? [{ url, path: host + path, body }] : [];
  });
}
