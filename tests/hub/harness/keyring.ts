import type { Environment } from "../../../sandbox/support/home";
import { runTool } from "../../../sandbox/support/run-tool";

/** The hub session's item in a private keyring, reached behind the hub's back. */
export class KeyringItem {
  readonly #attributes: string[];

  constructor(
    readonly env: Environment,
    origin: string,
  ) {
    this.#attributes = ["service", "net.corvela.hub.release.session", "account", origin];
  }

  async read(): Promise<string | null> {
    try {
      return (await runTool("secret-tool", ["lookup", ...this.#attributes], { env: this.env })).stdout;
    } catch (error) {
      if ((error as { stderr?: string }).stderr === "") return null;
      throw error;
    }
  }

  async write(password: string): Promise<void> {
    const storing = runTool("secret-tool", ["store", "--label=test", ...this.#attributes], { env: this.env });
    storing.child.stdin?.end(password);
    await storing;
  }

  /** Nothing on the private bus can ask for the password, so it stays locked. */
  async lockKeyring(): Promise<void> {
    const service = ["--dest=org.freedesktop.secrets", "/org/freedesktop/secrets"];
    const call = ["org.freedesktop.Secret.Service.Lock", "array:objpath:/org/freedesktop/secrets/aliases/default"];
    await runTool("dbus-send", ["--print-reply", ...service, ...call], { env: this.env });
  }
}
