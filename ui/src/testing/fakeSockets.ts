import { vi } from "vitest";

class FakeSocket {
  readonly sent: string[] = [];
  closed = false;
  onopen: (() => void) | null = null;
  onmessage: (() => void) | null = null;
  onclose: (() => void) | null = null;

  constructor(readonly url: string) {}

  send(frame: string) {
    this.sent.push(frame);
  }

  close() {
    this.closed = true;
    this.onclose?.();
  }
}

/** Stands in for `WebSocket`. The list grows by every socket that the page opens; the test raises their events. */
export function fakeSockets(): FakeSocket[] {
  const sockets: FakeSocket[] = [];
  vi.stubGlobal(
    "WebSocket",
    class extends FakeSocket {
      constructor(url: string) {
        super(url);
        sockets.push(this);
      }
    },
  );
  return sockets;
}
