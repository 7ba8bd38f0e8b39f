import template from "../config/settings.json";
import { publicKeyLine } from "./signing";

export type ReleaseSettings = typeof template;

interface Rule {
  /** Completes "must be ...". */
  form: string;
  accepts(value: unknown): boolean;
}

const REFUSED_MOD_COUNT = 5;
const THIS_MACHINE = /^(localhost|127\.|\[::1\])/;

const text = (form: string, accepts: (text: string) => boolean): Rule => ({
  form,
  accepts: (value) => typeof value === "string" && accepts(value),
});
const hex = (length: number) =>
  text(`${length} lower-case hexadecimal digits`, (value) => value.length === length && /^[0-9a-f]*$/.test(value));
const list = (item: Rule, least: number): Rule => ({
  form: `a list of at least ${least}, each ${item.form}`,
  accepts: (value) => Array.isArray(value) && value.length >= least && value.every(item.accepts),
});

const SHA1 = hex(40);
const SHA256 = hex(64);
const ORIGIN = text("a public HTTPS origin, without a path", (value) => publicHttpsUrl(value)?.origin === value);
const ADDRESS = text("a public HTTPS address", (value) => publicHttpsUrl(value) !== undefined);
const PUBLIC_KEY = text("the base64 of a minisign .pub file", (value) => publicKeyLine(value) !== undefined);
const SERVER = text("a public host and its port", (value) => {
  const port = Number(/^[A-Za-z0-9.-]+:(\d+)$/.exec(value)?.[1]);
  return port >= 1 && port <= 65535 && !THIS_MACHINE.test(value);
});

const pinsByName = (group: "fabricLibraries" | "ownJars") =>
  Object.keys(template.pins[group]).map((name): [string[], Rule] => [["pins", group, name], SHA256]);

const RULES: [path: string[], rule: Rule][] = [
  [["coreApiOrigin"], ORIGIN],
  [["gameServer"], SERVER],
  [["update", "endpoint"], ADDRESS],
  [["update", "pubkey"], PUBLIC_KEY],
  [["javaRuntimeIndexId"], SHA1],
  [["pins", "standard", "versionSha1"], list(SHA1, 1)],
  [["pins", "standard", "fabricProfileSha256"], SHA256],
  [["pins", "olvarin", "versionSha1"], list(SHA1, 1)],
  [["pins", "olvarin", "fabricProfileSha256"], SHA256],
  ...pinsByName("fabricLibraries"),
  ...pinsByName("ownJars"),
  [["pins", "refusedMods"], list(SHA256, REFUSED_MOD_COUNT)],
];

/** One line for each setting that a release cannot go out with. */
export function settingsProblems(settings: unknown): string[] {
  return RULES.flatMap(([path, { form, accepts }]) => {
    const value = path.reduce<unknown>((parent, key) => Object(parent)[key], settings);
    if (accepts(value)) return [];
    const state = value === undefined || String(value) === "" ? "is not set" : `is ${JSON.stringify(value)}`;
    return [`${path.join(".")} ${state}; it must be ${form}`];
  });
}

function publicHttpsUrl(address: string): URL | undefined {
  const url = URL.canParse(address) ? new URL(address) : undefined;
  const fits = url?.protocol === "https:" && !url.username && !url.password && !THIS_MACHINE.test(url.hostname);
  return fits && !/\s/.test(address) ? url : undefined;
}
