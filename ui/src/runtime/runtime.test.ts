import { screen } from "@testing-library/preact";
import { Fragment, h } from "preact";
import { expect, test } from "vitest";
import type { Progress, RuntimeStatus, SessionView } from "../shared/bridge";
import { advance, deferred, fakeBridge, fakeCore, type Handlers, never, reply, show, TOKEN } from "../testing";
import { RELEASE, RUNNING_GAME, runtimeStatus, sessionView } from "../testing/records";
import { ProgressAndError } from "./ProgressAndError";
import { RuntimeProvider, useRuntime } from "./RuntimeProvider";
import type { Runtime } from "./useController";

async function startRuntime(handlers: Handlers = {}, release: object = RELEASE) {
  const core = fakeCore({ "GET /game/release": release, "GET /game/server": { state: "online" } });
  const bridge = fakeBridge({
    runtime_status: () => runtimeStatus(),
    runtime_session_status: () => sessionView(),
    ...handlers,
  });
  const drawings: Runtime[] = [];
  function Watcher() {
    drawings.push(useRuntime());
    return h(Fragment, {});
  }
  await show(h(RuntimeProvider, {}, h(Watcher, {}), h(ProgressAndError, {})));

  const runtime = () => drawings.at(-1) as Runtime;
  async function act(operation: (runtime: Runtime) => void) {
    operation(runtime());
    await advance();
  }
  return { core, bridge, runtime, act, drawings };
}

const progressText = () => screen.queryByRole("status")?.textContent;

test("the release and the server are polled without the token, and count as unknown after a failure", async () => {
  const { core, runtime } = await startRuntime();
  core.routes["GET /game/release"] = reply(503);
  core.routes["GET /game/server"] = never;
  await advance(14_999);
  expect(runtime()).toMatchObject({ release: RELEASE, server: { state: "online" } });
  await advance(1);
  expect(runtime()).toMatchObject({ releaseOnline: false, release: { launchEnabled: false }, server: null, error: "" });
  expect(core.requests.filter(({ token }) => token)).toEqual([]);
});

test("a slow session poll is not stacked, and its answer does not undo a newer one", async () => {
  const slow = deferred<SessionView>();
  const { bridge, runtime, act } = await startRuntime({
    runtime_session_status: () => slow.promise,
    runtime_play: () => RUNNING_GAME,
  });
  await advance(3000);
  expect(bridge.seen("runtime_session_status")).toHaveLength(1);

  await act(({ play }) => play());
  await act(() => slow.resolve(sessionView()));
  expect(runtime()).toMatchObject({ session: RUNNING_GAME, busy: true });

  bridge.handlers.runtime_session_status = () => ({ ...RUNNING_GAME, output: "Loading" });
  await advance(500);
  expect(runtime().session?.output).toBe("Loading");
});

test("an install shuts other commands out, and its progress redraws nothing else", async () => {
  const install = deferred<RuntimeStatus>();
  const progress: Progress = { phase: "Knihovny", current: 0, total: 57, downloadedBytes: 1_572_864 };
  const { core, bridge, runtime, act, drawings } = await startRuntime({
    runtime_install: () => install.promise,
    runtime_install_progress: () => ({ ...progress, current: ++progress.current }),
  });
  await act(({ install, prepare, refresh }) => [install(), prepare(), refresh()]);
  expect(bridge.seen("runtime_prepare")).toEqual([]);
  expect(core.seen("GET /game/release")).toHaveLength(2);

  const drawn = drawings.length;
  await advance(1000);
  expect(progressText()).toBe("Knihovny 3/571.5 MiB");
  expect(drawings).toHaveLength(drawn);

  await act(() => install.resolve(runtimeStatus({ installedVersion: "1.3" })));
  await advance(5000);
  expect(bridge.seen("runtime_install_progress")).toHaveLength(3);
  expect(runtime()).toMatchObject({ busy: false, status: { installedVersion: "1.3" } });

  Object.assign(bridge.handlers, { runtime_install: never, runtime_install_progress: never });
  await act(({ install }) => install());
  expect(progressText()).toBe("Preparing… 0.0 MiB");
});

test("a failed install shows its error and what it has left behind", async () => {
  const { bridge, runtime, act } = await startRuntime({ runtime_install: () => Promise.reject("Disk je plný") });
  bridge.handlers.runtime_status = () => runtimeStatus({ installedVersion: null });
  await act(({ install }) => install());
  expect(runtime()).toMatchObject({ error: "Disk je plný", installing: false, status: { installedVersion: null } });
});

test("a managed start counts as an install, and reads the status again only when it succeeds", async () => {
  const start = deferred<SessionView>();
  const managed = { ...RELEASE, managedOlvarin: true };
  const { bridge, runtime, act } = await startRuntime({ runtime_play: () => start.promise }, managed);
  await act(({ play }) => play());
  expect(bridge.seen("runtime_play")).toEqual([{ session: TOKEN, installedProfile: false, managedOlvarin: true }]);
  expect(runtime()).toMatchObject({ installing: true, sessionBusy: true });

  await act(() => start.reject("Server is offline"));
  expect(runtime()).toMatchObject({ error: "Server is offline", installing: false, busy: false });
  expect(bridge.seen("runtime_status")).toHaveLength(1);

  bridge.handlers.runtime_play = () => RUNNING_GAME;
  await act(({ play }) => play());
  expect(runtime()).toMatchObject({ error: "", sessionActive: true });
  expect(bridge.seen("runtime_status")).toHaveLength(2);
});
