import { existsSync, rmSync } from "node:fs";
import { dirname, join } from "node:path";
import { expect } from "vitest";
import { type Edits, test } from "./harness";
import { filesBelow, permissions, processExists } from "./harness/play";

/** A Java that first tells how it was started. */
const TELLING_JAVA: Edits = {
  javaScript: (script) => script.replace(/^exec /m, 'echo "$* in $(/bin/pwd) with" $(/usr/bin/env)\nexec '),
};

test("the dry run checks the launcher's profile if there is one, offline and without a trace", async ({
  hub,
  world,
}) => {
  expect(await hub.failure("runtime_launch_check")).toBe("Nejprve dokonči instalaci Minecraftu");
  expect(existsSync(hub.path())).toBe(false);
  await hub.call("runtime_install");
  expect(await hub.call("runtime_launch_check")).toMatchObject({ minecraft: "1.21.1", javaVersion: "21.0.5" });

  const launcher = world.installOfficialLauncher(hub.home.path);
  const before = filesBelow(hub.home.path);
  world.traffic.forget();
  expect(await hub.call("runtime_launch_check")).toMatchObject({ minecraft: "26.3", javaVersion: "25.0.1" });
  expect(filesBelow(hub.home.path)).toEqual(before);
  expect(world.traffic.requests()).toEqual([]);

  rmSync(join(launcher.folder, "runtime"), { recursive: true });
  expect(await hub.failure("runtime_launch_check")).toBe("Chybí spravovaná Java");
});

test("the Java probe runs the installed Java with the saved memory", async ({ start }) => {
  const { hub } = await start({ edit: TELLING_JAVA });
  expect(await hub.failure("runtime_java_probe")).toBe("Nejprve dokonči instalaci Minecraftu");
  await hub.call("runtime_install");
  await hub.call("runtime_save_ram", { ramMb: 8192 });

  const probe = await hub.call("runtime_java_probe");
  expect(Object.keys(probe).join()).toBe("pid,exitCode,success,timedOut,durationMs,ramMb,logPath,output");
  expect(probe).toMatchObject({ exitCode: 0, success: true, timedOut: false, ramMb: 8192 });
  expect(probe.output).toContain(`-Xms256m -Xmx8192m -XshowSettings:vm -version in ${hub.path("game")} with LANG=C\n`);
  expect(probe.output).toContain("Max. Heap Size: 8.00G");
  expect(probe.logPath).toMatch(new RegExp(`/corvela-runtime/logs/jvm-probe-${hub.pid}-\\d+\\.log$`));
  expect(permissions(probe.logPath)).toBe(0o600);

  await hub.call("runtime_save_ram", { ramMb: 8704 });
  expect(await hub.failure("runtime_java_probe")).toBe("Pro první test nastav nejvýše 8192 MiB RAM");
  expect(await hub.failure("runtime_session_start", { fail: false })).toBe("Neplatná uložená RAM");
});

test("the session test fails on demand, and ends on a stop or with the hub", async ({ start }) => {
  const { hub } = await start({ edit: TELLING_JAVA });
  const begin = (fail: boolean) => hub.call("runtime_session_start", { fail });
  expect(await hub.failure("runtime_session_start", { fail: false })).toBe("Nejprve dokonči instalaci");
  await hub.call("runtime_install");

  const failing = await begin(true);
  expect(failing).toMatchObject({ revision: 1, phase: "running", game: false, ramMb: 4096 });
  const failed = await hub.sessionEnd();
  const folder = dirname(failed.logPath ?? "");
  expect(failed).toMatchObject({ revision: 2, phase: "failed", exitCode: 7, pid: failing.pid, error: null });
  expect(failed.logPath).toMatch(new RegExp(`/corvela-runtime/logs/session-${hub.pid}-\\d+/session\\.log$`));
  expect(failed.output).toContain(
    `-Xms256m -Xmx4096m -cp ${folder} CorvelaSessionProbe fail in ${hub.path("game")} with LANG=C\n`,
  );
  for (const name of ["session.log", "CorvelaSessionProbe.class"]) expect(permissions(join(folder, name))).toBe(0o600);

  await begin(false);
  expect(await hub.failure("runtime_session_start", { fail: false })).toBe("Testovací relace již běží");
  expect(await hub.failure("runtime_java_probe")).toBe("Instalace nebo kontrola již probíhá");
  expect(await hub.call("runtime_session_stop")).toMatchObject({ revision: 4, phase: "stopped", exitCode: null });

  const { pid } = await begin(false);
  await hub.close();
  expect(processExists(pid)).toBe(false);
});
