import { once } from "node:events";
import { connect } from "node:net";
import type { Environment } from "../../../sandbox/support/home";
import { runTool } from "../../../sandbox/support/run-tool";
import { waitFor } from "../../../sandbox/support/wait";

const INTERN_ATOM = 16;
const SEND_EVENT = 25;
const CLIENT_MESSAGE = 33;

/** The hub's window as the X server sees it, which needs no help from the hub. */
export class NativeWindow {
  private constructor(
    readonly env: Environment,
    readonly id: string,
  ) {}

  /** Waits until a window with this title is on the screen. */
  static async find(env: Environment, title: string): Promise<NativeWindow> {
    const id = await waitFor(`the window "${title}"`, async () => {
      const info = await runTool("xwininfo", ["-name", title], { env }).catch(() => undefined);
      return info?.stdout.includes("IsViewable") && /Window id: (\w+)/.exec(info.stdout)?.[1];
    });
    return new NativeWindow(env, id);
  }

  async size(): Promise<{ width: number; height: number }> {
    const { stdout } = await runTool("xwininfo", ["-id", this.id], { env: this.env });
    return { width: Number(/Width: (\d+)/.exec(stdout)?.[1]), height: Number(/Height: (\d+)/.exec(stdout)?.[1]) };
  }

  async property(name: string): Promise<string> {
    return (await runTool("xprop", ["-id", this.id, name], { env: this.env })).stdout;
  }

  /** What a window manager sends for the close button. The virtual screen has none, so this speaks X itself. */
  async close(): Promise<void> {
    const socket = connect(`/tmp/.X11-unix/X${this.env.DISPLAY?.slice(1)}`);
    const take = async (size: number): Promise<Buffer> =>
      socket.read(size) ?? once(socket, "readable").then(() => take(size));
    const atom = async (name: string) => {
      const padded = Buffer.alloc(Math.ceil(name.length / 4) * 4, name);
      socket.write(request(INTERN_ATOM, Buffer.concat([words(name.length), padded])));
      return (await take(32)).readUInt32LE(8);
    };

    socket.write(words("l".charCodeAt(0) | (11 << 16), 0, 0)); // little-endian, protocol 11, no authorisation
    await take((await take(8)).readUInt16LE(6) * 4);
    const id = Number(this.id);
    const event = [CLIENT_MESSAGE | (32 << 8), id, await atom("WM_PROTOCOLS"), await atom("WM_DELETE_WINDOW")];
    socket.write(request(SEND_EVENT, words(id, 0, ...event, 0, 0, 0, 0)));
    await atom("WM_PROTOCOLS"); // an answer proves that the event has been sent
    socket.destroy();
  }
}

function words(...values: number[]): Buffer {
  return Buffer.from(Uint32Array.from(values).buffer);
}

function request(opcode: number, body: Buffer): Buffer {
  return Buffer.concat([words(opcode | ((1 + body.length / 4) << 16)), body]);
}
