import { readFile } from "node:fs/promises";
import { Refusal, run } from "./tools";

/** The key of a .pub file's second line, if `setting` is the base64 of such a file. */
export function publicKeyLine(setting: string): string | undefined {
  const file = Buffer.from(setting, "base64");
  if (file.toString("base64") !== setting) return undefined;
  // "RW" begins the base64 of the algorithm's tag, "Ed"; the key's id and the key follow.
  return /^untrusted comment: .*\n(RW[Q-T][A-Za-z0-9+/]{53})\n?$/.exec(file.toString())?.[1];
}

/** Writes "<archive>.minisig", and answers it in the manifest's form. */
export async function signArchive(archive: string, version: string, secretKey: string): Promise<string> {
  await run("minisign", ["-S", "-s", secretKey, "-m", archive, "-t", `version:${version}`]);
  return readFile(`${archive}.minisig`, "base64");
}

/** A release that its own key refuses is signed with the wrong one, and could never be followed by another. */
export async function requireVerifies(archive: string, publicKey: string): Promise<void> {
  await run("minisign", ["-V", "-q", "-P", publicKeyLine(publicKey) ?? "", "-m", archive]).catch(() => {
    throw new Refusal("The secret key does not belong to the setting update.pubkey.");
  });
}
