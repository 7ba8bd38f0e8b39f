import { execFileSync } from "node:child_process";
import { existsSync, readdirSync, readFileSync, rmSync, statSync, writeFileSync } from "node:fs";
import { tmpdir, userInfo } from "node:os";
import { dirname, join } from "node:path";
import { describe, expect } from "vitest";
import application from "../../config/application.json";
import { type Edits, fault, mod, orderGame, test, waitFor } from "./harness";
import {
  expectAllFree,
  filesBelow,
  installStandard,
  LAUNCHER_PROFILE,
  MANAGED,
  permissions,
  playing,
  processExists,
} from "./harness/play";

const QUICK_PLAY = ["--quickPlayMultiplayer", "localhost:25001"];

describe("each mode starts the game", () => {
  test("the managed installation, which wins over the launcher's profile", async ({ hub, world }) => {
    world.installOfficialLauncher(hub.home.path);
    await hub.call("runtime_save_ram", { ramMb: 2048 });
    const started = await hub.call("runtime_play", playing(world, { ...MANAGED, ...LAUNCHER_PROFILE }));
    expect(started).toMatchObject({ revision: 1, phase: "running", game: true, ramMb: 2048, endedAtMs: null });

    const report = await hub.gameReport();
    const folder = dirname(started.logPath ?? "");
    const game = hub.path("olvarin/game");
    expect(report.jvmOptions.slice(report.jvmOptions.indexOf("-Xms256m"))).toEqual([
      "-Xms256m",
      "-Xmx2048m",
      "-XX:ErrorFile=/dev/null",
      `-Dlog4j.configurationFile=${folder}/console-log4j.xml`,
      "-XX:+PerfDisableSharedMem",
      "-XstartOnFirstThread",
      `-Djava.library.path=${folder}/natives`,
      "-Dminecraft.launcher.brand=CORVELA Hub",
      `-Dminecraft.launcher.version=${application.version}`,
      "-DFabricMcEmu= net.minecraft.client.main.Main ",
    ]);
    expect(report.classPath.at(-1)).toBe(join(game, world.olvarin.client.path));
    expect(report.arguments).toEqual([
      ...["--username", "Poutnik", "--version", "fabric-loader-0.20.1-26.3"],
      ...["--gameDir", game, "--assetsDir", `${game}/assets`, "--assetIndex", "34"],
      ...["--uuid", world.accounts.player.minecraft?.uuid, "--accessToken", "[redacted]"],
      ...["--clientId", world.gameSession.clientId, "--xuid", world.gameSession.xuid],
      ...["--userType", "msa", "--versionType", "release", ...QUICK_PLAY],
    ]);
    expect(report.folder).toBe(game);
    expect(readFileSync(join(game, "options.txt"), "utf8")).toBe("onboardAccessibility:false\n");
    expect(existsSync(join(game, "config/wover/client.json"))).toBe(true);

    expect(folder).toMatch(new RegExp(`/corvela-runtime/logs/game-${hub.pid}-\\d+$`));
    expect(readdirSync(folder).sort()).toEqual(["console-log4j.xml", "minecraft.log", "natives"]);
    expect([permissions(folder), permissions(join(folder, "minecraft.log"))]).toEqual([0o700, 0o600]);
    expect(statSync(join(folder, "console-log4j.xml")).size).toBe(247);

    expect(await hub.call("runtime_session_stop")).toMatchObject({ revision: 2, phase: "stopped", pid: started.pid });
    expect(processExists(started.pid)).toBe(false);
    await expectAllFree(hub, world);
  });

  test("the launcher's profile, whose folder is only read", async ({ hub, world }) => {
    expect(await hub.call("runtime_status")).toMatchObject({ olvarinProfileReady: false });
    const launcher = world.installOfficialLauncher(hub.home.path);
    const before = filesBelow(launcher.folder);
    world.release.managedOlvarin = false;
    expect(await hub.call("runtime_status")).toMatchObject({ olvarinProfileReady: true, managedOlvarinReady: false });

    await hub.call("runtime_play", playing(world, LAUNCHER_PROFILE));
    const report = await hub.gameReport();
    expect(report.folder).toBe(launcher.profile.gameDir);
    expect(report.arguments).toContain(join(launcher.folder, "assets"));
    expect(report.arguments.slice(-2)).toEqual(QUICK_PLAY);
    expect(await hub.call("runtime_session_stop")).toMatchObject({ phase: "stopped" });
    expect(filesBelow(launcher.folder)).toEqual(before);
  });

  test("the standard installation, whatever the release switches say", async ({ hub, world }) => {
    await installStandard(hub, world);
    world.release.launchEnabled = false;
    await hub.call("runtime_play", playing(world));
    const report = await hub.gameReport();
    expect(report.folder).toBe(hub.path("game"));
    expect(report.arguments).toContain("fabric-loader-0.16.14-1.21.1");
    expect(report.arguments.slice(-2)).toEqual(QUICK_PLAY);
    expect(await hub.call("runtime_session_stop")).toMatchObject({ phase: "stopped" });
  });

  test("a build without a game server can start only the standard installation", async ({ start }) => {
    const { hub, world } = await start({ settings: (settings) => Object.assign(settings, { gameServer: " " }) });
    expect(await hub.failure("runtime_play", playing(world, MANAGED))).toBe("Neplatná adresa herního serveru.");
    await hub.call("runtime_install");
    await hub.call("runtime_play", playing(world));
    expect((await hub.gameReport()).arguments).not.toContain("--quickPlayMultiplayer");
    expect(world.traffic.requests("/api/v1/game/server")).toEqual([]);
  });
});

test("the access token reaches the game, and nothing else", async ({ start }) => {
  // A real Java keeps its arguments in a file of performance counters, which the stand-in's script switches off.
  const { hub, world } = await start({ edit: { javaScript: (script) => script.replace(" -XX:-UsePerfData", "") } });
  const { accessToken } = world.gameSession;
  const { pid } = await hub.call("runtime_play", playing(world, MANAGED));
  const report = await hub.gameReport();
  expect(report.token).toBe("[redacted]");
  if (process.platform === "linux") {
    expect(report.environment).toEqual(["LANG=en_US.UTF-8"]);
    expect(report.descriptors.map((each) => each.split(":")[0]).sort()).toEqual(["0 pipe", "1 pipe", "2 pipe"]);
  }
  expect(execFileSync("ps", ["-ww", "-o", "args=", "-p", `${pid}`], { encoding: "utf8" })).toMatch(/ @\/dev\/fd\/0\n$/);
  const counters = ["/tmp", tmpdir()].map((folder) => join(folder, `hsperfdata_${userInfo().username}`, `${pid}`));
  expect(counters.filter(existsSync)).toEqual([]);

  process.kill(Number(pid), "SIGSEGV");
  expect(await hub.sessionEnd()).toMatchObject({ phase: "failed" });
  const { output } = await hub.call("runtime_session_status");
  expect(output).toContain("token on standard error: [redacted]");
  expect(filesBelow(hub.home.path).filter(({ text }) => text.includes(accessToken))).toEqual([]);
  expect(hub.stderr).not.toContain(accessToken);
});

describe("while the game runs", () => {
  test("it keeps every other job out, and frees them when it ends unobserved", async ({ hub, world, startHub }) => {
    const { pid } = await hub.call("runtime_play", playing(world, MANAGED));
    const refusals = await Promise.all([
      hub.failure("runtime_play", playing(world, MANAGED)),
      hub.failure("runtime_launch_check"),
      hub.failure("runtime_java_probe"),
      hub.failure("runtime_session_start", { fail: false }),
    ]);
    expect(refusals).toEqual([
      "Instalace, kontrola nebo herní relace již probíhá",
      "Instalace nebo kontrola již probíhá",
      "Instalace nebo kontrola již probíhá",
      "Testovací relace již běží",
    ]);
    const second = startHub();
    const locked = "Herní prostředí právě používá jiný proces";
    expect(await second.failure("runtime_play", playing(world, MANAGED))).toBe(locked);

    process.kill(Number(pid), "SIGKILL");
    await waitFor("the lock", async () => (await second.failure("runtime_play", playing(world))) !== locked);
    expect(processExists(pid)).toBe(false);
    expect(await hub.call("runtime_session_status")).toMatchObject({ phase: "failed", exitCode: null });
  });

  test("a flood of output neither blocks it nor outgrows the log", async ({ hub, world }) => {
    orderGame(hub.path("olvarin/game"), { exitCode: 0, output: Buffer.alloc(24 * 2 ** 20, ".") });
    const { logPath } = await hub.call("runtime_play", playing(world, MANAGED));
    const view = await hub.sessionEnd();
    expect(view).toMatchObject({ phase: "completed", exitCode: 0 });
    expect(view.output).toMatch(/\.\n\[Výpis zkrácen\]$/);
    expect(statSync(logPath ?? "").size).toBeLessThan(10 * 2 ** 20);
  });

  test.for([
    { ignoreSigterm: false, outcome: "stops it" },
    { ignoreSigterm: true, outcome: "leaves one running that ignores SIGTERM" },
  ])("closing the hub $outcome", async ({ ignoreSigterm }, { hub, world, startHub }) => {
    orderGame(hub.path("olvarin/game"), { ignoreSigterm });
    const { pid } = await hub.call("runtime_play", playing(world, MANAGED));
    await hub.gameReport();
    expect(await hub.close()).toEqual({ code: 0, signal: null });
    await expectAllFree(startHub(), world);
    expect(processExists(pid)).toBe(ignoreSigterm);
  });
});

describe("a start that fails leaves no session and holds nothing", () => {
  const withArgument = (argument: string): Edits => ({
    versionDocument: (document) => document.arguments.game.push(argument),
  });

  test.for([
    { edit: withArgument(`\${auth_access_token}\${unknown}`), message: "Nepodporovaný spouštěcí argument" },
    { edit: withArgument(`\${auth_access_token}\n`), message: "Neplatný spouštěcí argument" },
    { edit: { javaScript: () => "#!/no/such/shell\n" }, message: "No such file or directory" },
    // More than a pipe holds, so that the hub is still writing when the input closes.
    {
      edit: { ...withArgument("x".repeat(2 ** 21)), javaScript: () => "#!/bin/sh\nexec /bin/sleep 600 <&-\n" },
      message: "Broken pipe",
    },
  ])("$message", async ({ edit, message }, { start }) => {
    const { hub, world } = await start({ edit });
    expect(await hub.failure("runtime_play", playing(world, MANAGED))).toBe(message);
    expect(await hub.call("runtime_session_status")).toMatchObject({ revision: 0, phase: "idle" });
    await expectAllFree(hub, world);
  });

  test("the standard installation needs the Core API's current pack, intact and alone", async ({ hub, world }) => {
    const refusal = () => hub.failure("runtime_play", playing(world));
    const needsRepair = "Ověř nebo oprav herní balíček před spuštěním.";
    expect(await refusal()).toBe("Nejprve dokonči instalaci Minecraftu");
    await installStandard(hub, world);

    writeFileSync(hub.path("game/mods/extra.jar"), "");
    expect(await refusal()).toBe(needsRepair);
    rmSync(hub.path("game/mods/extra.jar"));

    const { version, mods } = world.packs.standard;
    world.packs.publishStandard("1.1.0", mods);
    expect(await refusal()).toBe(needsRepair);
    world.packs.publishStandard(
      version,
      mods.map(({ filename }) => mod(filename, "rebuilt")),
    );
    expect(await refusal()).toBe(needsRepair);
    await expectAllFree(hub, world);
  });

  test("access is asked for again after the install", async ({ hub, world }) => {
    const manifest = world.traffic.misbehave(world.packs.olvarin.manifestPath, fault.hold());
    const failure = hub.failure("runtime_play", playing(world, MANAGED));
    await manifest.reached;
    world.accounts.player.banned = true;
    manifest.end();
    expect(await failure).toBe("Herní přístup je pozastaven.");
    expect(await hub.call("runtime_status")).toMatchObject({ managedOlvarinReady: true });
  });
});
