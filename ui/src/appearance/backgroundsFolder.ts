import { invoke } from "../shared/bridge";
import { decodePicture } from "../shared/pictures";

const FOLDER = "backgrounds";
const MAX_BYTES = 30 * 1024 * 1024;

export interface PictureFile {
  name: string;
  size: number;
  modifiedMs: number;
}

const folder = { base: "appData", path: FOLDER } as const;
const inFolder = (name: string) => ({ ...folder, path: `${FOLDER}/${name}` });
const createFolder = () => invoke("shell.create_folder", { ...folder, recursive: true });

export async function openFolder(): Promise<void> {
  await createFolder();
  const appData = await invoke("shell.resolve_base", { base: folder.base });
  await invoke("shell.open_path", { path: await invoke("shell.join_path", { parts: [appData, FOLDER] }) });
}

export async function newestPicture(): Promise<PictureFile | undefined> {
  await createFolder();
  const entries = await invoke("shell.list_folder", folder);
  const files = await Promise.all(entries.filter(isCandidate).map(({ name }) => describe(name)));
  return files.sort((a, b) => b.modifiedMs - a.modifiedMs || a.name.localeCompare(b.name))[0];
}

/** macOS leaves "._name.png" beside a copied picture, and the shell refuses the page every hidden file. */
function isCandidate({ name, isFile }: { name: string; isFile: boolean }): boolean {
  return isFile && !name.startsWith(".") && name.toLowerCase().endsWith(".png");
}

async function describe(name: string): Promise<PictureFile> {
  const { size, modifiedMs } = await invoke("shell.file_status", inFolder(name));
  return { name, size, modifiedMs: modifiedMs ?? 0 };
}

/** An object URL of the decoded picture, which the caller must revoke. */
export async function loadPicture({ name, size }: PictureFile): Promise<string> {
  if (size > MAX_BYTES) throw new Error("PNG překračuje limit 30 MB.");
  const bytes = fromBase64(await invoke("shell.read_file", inFolder(name)));
  const url = URL.createObjectURL(new Blob([bytes], { type: "image/png" }));
  try {
    await decodePicture(url);
    return url;
  } catch {
    URL.revokeObjectURL(url);
    throw new Error("Neplatný PNG obrázek.");
  }
}

// A plain loop: a callback for each of thirty million bytes would freeze the window for seconds.
function fromBase64(base64: string) {
  const binary = atob(base64);
  const bytes = new Uint8Array(binary.length);
  for (let index = 0; index < binary.length; index++) bytes[index] = binary.charCodeAt(index);
  return bytes;
}
