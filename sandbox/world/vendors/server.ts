import { createServer } from "node:https";
import { createSecureContext, type SecureContext } from "node:tls";
import { once } from "../../support/once";
import type { PublishedFiles } from "../http/files";
import { type Listening, listenOnLoopback, requestListener } from "../http/server";
import type { Traffic } from "../http/traffic";
import { issueCertificate, makeAuthority } from "./certificates";
import { HOSTS } from "./hosts";

export type CertificateFlaw = "unknown authority" | "another host's";

export interface VendorServer extends Listening {
  /** The one authority that the hub is to trust, in PEM. */
  caCertificate: string;
  /** From now on, new connections to `host` are shown a certificate that the hub must refuse. */
  presentBadCertificate(host: string, flaw?: CertificateFlaw): Promise<void>;
}

const trustedAuthority = once(() => makeAuthority("Corvela stand-in authority"));
const goodIdentity = once(async () => issueCertificate(await trustedAuthority(), Object.values(HOSTS)));

/** Every HTTPS host on one loopback port, told apart by name. */
export async function startVendorServer(files: PublishedFiles, traffic: Traffic): Promise<VendorServer> {
  const badContexts = new Map<string, SecureContext>();
  const server = createServer(
    { ...(await goodIdentity()), SNICallback: (host, use) => use(null, badContexts.get(host)) },
    requestListener((request) =>
      traffic.pass(request, async () => files.reply(`https://${request.host}${request.path}`)),
    ),
  );
  // An idle connection stays, so that the count of connections is the hub's doing alone.
  server.keepAliveTimeout = 0;
  server.on("secureConnection", (socket) => traffic.noteConnection(socket.servername || ""));

  return {
    ...(await listenOnLoopback(server)),
    caCertificate: (await trustedAuthority()).cert,
    async presentBadCertificate(host, flaw = "unknown authority") {
      const identity =
        flaw === "unknown authority"
          ? await issueCertificate(await makeAuthority("Unknown authority"), [host])
          : await issueCertificate(await trustedAuthority(), ["another-host.test"]);
      badContexts.set(host, createSecureContext(identity));
    },
  };
}
