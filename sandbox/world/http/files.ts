import { bytes, HttpError, type Reply } from "./message";

/** The fixed answers of the world, by address: "https://host/path" for a vendor, "/path" for the Core API's origin. */
export class PublishedFiles {
  readonly #replies = new Map<string, Reply>();

  put(address: string, content: Buffer | string | Reply): void {
    this.#replies.set(address, typeof content === "string" || Buffer.isBuffer(content) ? bytes(content) : content);
  }

  find(address: string): Reply | undefined {
    return this.#replies.get(address);
  }

  reply(address: string): Reply {
    const reply = this.find(address);
    if (!reply) throw new HttpError(404, "No such file.");
    return reply;
  }
}
