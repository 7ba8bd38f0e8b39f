import { fireEvent, screen } from "@testing-library/preact";
import { expect, test } from "vitest";
import type { LaunchCheck, ProcessProbe } from "../shared/bridge";
import { advance, alerts, button, type Handlers, press, user } from "../testing";
import { go, row, startApp } from "../testing/app";
import { RUNNING_GAME, runtimeStatus, sessionView } from "../testing/records";

const SAVE = "Save memory setting";
const DIAGNOSTICS = ["Verify game files", "Test Java process", "Start test session", "Test process failure"];

const memory = () => screen.getByLabelText<HTMLInputElement>("Memory for Minecraft (MiB)");
const enabled = (names: string[]) => names.filter((name) => !button(name).disabled);
const results = () => [...document.querySelectorAll(".diagnostic-result > strong")].map((title) => title.textContent);

async function openSettings(handlers: Handlers) {
  const app = await startApp({}, handlers);
  await go("Settings");
  await user().click(screen.getByText("Diagnostics"));
  return app;
}

test("only an allowed amount of memory can be saved, and a new status overwrites what was typed", async () => {
  const { bridge } = await openSettings({
    runtime_status: () => runtimeStatus({ ramMb: 16_384 }),
    runtime_save_ram: ({ ramMb }) => runtimeStatus({ ramMb }),
  });
  expect([memory().value, button(SAVE).disabled]).toEqual(["16384", true]);

  const accepted = ["", "512", "1024", "5000", "4096.5", "8704", "8192"].filter((value) => {
    fireEvent.input(memory(), { target: { value } });
    return !button(SAVE).disabled;
  });
  expect(accepted).toEqual(["1024", "8192"]);
  await press(SAVE);
  expect(bridge.seen("runtime_save_ram")).toEqual([{ ramMb: 8192 }]);

  fireEvent.click(screen.getAllByText("Refresh")[0] as HTMLElement);
  await advance();
  expect(memory().value).toBe("16384");
});

test("without an installation the diagnostics are off and the install is offered", async () => {
  const java = { path: "/jdk/bin/java", version: null, source: "PATH" };
  await openSettings({
    runtime_status: () => runtimeStatus({ installedVersion: null, freeBytes: 1_610_612_736, java }),
  });
  expect(["Free space", "Java", "Installed game", "Available version"].map(row)).toEqual([
    "1.5 GiB",
    "Unknown version · PATH",
    "Not installed",
    "1.2",
  ]);
  expect(enabled([...DIAGNOSTICS, "Stop test session", "Install test game"])).toEqual(["Install test game"]);
});

test("the Java test leaves the file check standing, but not the other way round", async () => {
  const { bridge } = await openSettings({
    runtime_launch_check: () => ({ jvmArgumentCount: 9, gameArgumentCount: 22 }) as LaunchCheck,
    runtime_java_probe: () => ({ exitCode: null, timedOut: true, success: false, output: "" }) as ProcessProbe,
  });
  await press("Verify game files");
  await press("Test Java process");
  expect(results()).toEqual(["Files checked", "Test timed out"]);
  expect([row("JVM and game arguments"), row("Exit code")]).toEqual(["9 / 22", "Stopped by signal"]);

  bridge.handlers.runtime_launch_check = () => Promise.reject("Chybí soubor");
  await press("Verify game files");
  expect(results()).toEqual([]);
  expect(alerts()).toEqual(["Chybí soubor", "Chybí soubor"]);
});

test("a running game can only be stopped", async () => {
  const { bridge } = await openSettings({
    runtime_session_status: () => RUNNING_GAME,
    runtime_session_stop: () => sessionView({ revision: 2, phase: "stopped", durationMs: 20_000, game: true }),
    runtime_session_start: () => sessionView({ revision: 3, phase: "running" }),
  });
  expect(results()).toEqual(["Minecraft is running"]);
  expect(enabled([...DIAGNOSTICS, SAVE, "Verify or repair installation", "Stop Minecraft"])).toEqual([
    "Stop Minecraft",
  ]);

  await press("Stop Minecraft");
  expect([results(), row("Elapsed time")]).toEqual([["Session stopped"], "20.0 s"]);

  await press("Test process failure");
  expect(bridge.seen("runtime_session_start")).toEqual([{ fail: true }]);
  expect(results()).toEqual(["Test session is running"]);
});
