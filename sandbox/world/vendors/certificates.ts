import { readFile, writeFile } from "node:fs/promises";
import { join } from "node:path";
import { makeTemporaryFolder, removeFolder } from "../../support/paths";
import { runTool } from "../../support/run-tool";

/** A certificate with its private key, both in PEM. */
export interface Identity {
  cert: string;
  key: string;
}

/** Keys on this curve take no time to make. */
const NEW_KEY = "-newkey ec -pkeyopt ec_paramgen_curve:P-256 -pkeyopt ec_param_enc:named_curve -nodes -keyout key.pem";
const CERTIFICATE = "-sha256 -days 30 -out cert.pem";
const REQUEST_SECTIONS = "[req]\ndistinguished_name = name\nprompt = no\n[name]";

export function makeAuthority(name: string): Promise<Identity> {
  const extensions = "basicConstraints = critical, CA:true\nkeyUsage = critical, keyCertSign";
  return withOpenssl({ config: `${REQUEST_SECTIONS}\nCN = ${name}\n[extensions]\n${extensions}\n` }, [
    `req -x509 -config config -extensions extensions ${NEW_KEY} ${CERTIFICATE}`,
  ]);
}

export function issueCertificate(authority: Identity, hosts: string[]): Promise<Identity> {
  const names = hosts.map((host) => `DNS:${host}`).join(", ");
  const files = {
    config: `${REQUEST_SECTIONS}\nCN = Stand-in server\n`,
    extensions: `subjectAltName = ${names}\nextendedKeyUsage = serverAuth\n`,
    "ca.pem": authority.cert,
    "ca-key.pem": authority.key,
  };
  return withOpenssl(files, [
    `req -new -config config ${NEW_KEY} -out request.pem`,
    `x509 -req -in request.pem -CA ca.pem -CAkey ca-key.pem -CAcreateserial -extfile extensions ${CERTIFICATE}`,
  ]);
}

/** Runs the commands in a scratch folder that holds `files`, so no key stays on disk. */
async function withOpenssl(files: Record<string, string>, commands: string[]): Promise<Identity> {
  const cwd = makeTemporaryFolder("certificate");
  try {
    for (const [name, text] of Object.entries(files)) await writeFile(join(cwd, name), text);
    for (const command of commands) await runTool("openssl", command.split(" "), { cwd });
    return { cert: await readFile(join(cwd, "cert.pem"), "utf8"), key: await readFile(join(cwd, "key.pem"), "utf8") };
  } finally {
    removeFolder(cwd);
  }
}
