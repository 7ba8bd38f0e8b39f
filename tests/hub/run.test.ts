import { once } from "node:events";
import { createServer } from "node:net";
import { expect, test } from "vitest";
import { PROJECT_FOLDER } from "../../sandbox/support/paths";
import { runTool } from "../../sandbox/support/run-tool";

/** Where `./dev run` puts the stand-in world's Core API. */
const CORE_API_PORT = 3000;

/** Holds the port, unless another program already does, which serves as well. */
async function holdPort(port: number) {
  const server = createServer();
  await once(server.listen(port, "127.0.0.1"), "listening").catch((error: NodeJS.ErrnoException) => {
    if (error.code !== "EADDRINUSE") throw error;
  });
  return { release: () => new Promise((resolve) => server.close(resolve)) };
}

test("`./dev run` on a taken port says which port, and ends without a trace", async () => {
  const holder = await holdPort(CORE_API_PORT);
  try {
    const run = runTool("node", ["--import", "tsx", "sandbox/run.ts"], { cwd: PROJECT_FOLDER, timeout: 30_000 });
    const ending = await run.then(
      () => ({ code: 0, killed: false, stderr: "" }),
      (error: { code: number; killed: boolean; stderr: string }) => error,
    );
    expect(ending).toMatchObject({ code: 1, killed: false });
    expect(ending.stderr).toBe(
      `Port ${CORE_API_PORT} on 127.0.0.1 is taken. Stop the program that listens there, and try again.\n`,
    );
  } finally {
    await holder.release();
  }
});
