import type { PublishedFiles } from "../http/files";
import type { Request } from "../http/message";
import type { CoreServer } from "./server";

/** The packs' manifests and the mods that the community serves itself. */
export function serveDownloads({ api, root }: CoreServer, files: PublishedFiles): void {
  const published = ({ path }: Request) => files.reply(path);
  api.get("/game/modpack", published);
  api.get("/game/artifacts/:version/:file", published);
  root.get("/corvela/downloads/olvarin/:file", published);
}
