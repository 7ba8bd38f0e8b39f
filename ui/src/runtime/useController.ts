import { useEffect, useState } from "preact/hooks";
import { coreApi } from "../shared/api";
import { invoke, type LaunchCheck, type ProcessProbe, type RuntimeStatus, type SessionView } from "../shared/bridge";
import type { Decoder } from "../shared/decode";
import { ignore } from "../shared/failure";
import { useSession } from "../shared/session";
import { errorText } from "../shared/text";
import { useExclusive } from "../shared/useExclusive";
import { useFields } from "../shared/useFields";
import { usePoll } from "../shared/usePoll";
import { releaseRecord, serverRecord } from "./records";
import { newerSession, offerOf } from "./rules";

/** A managed start installs or repairs the game inside the same command, so it is an install too. */
type Activity = "status" | "install" | "launchCheck" | "probe" | "session" | "managedStart";

interface Outcomes {
  status: RuntimeStatus | null;
  launchCheck: LaunchCheck | null;
  probe: ProcessProbe | null;
  /** The last command's failure; empty without one. */
  error: string;
}

const NO_DIAGNOSTICS = { launchCheck: null, probe: null };

export type Runtime = ReturnType<typeof useController>;

/** The game's state, and the only place where the page issues game commands: one at a time, never queued. */
export function useController() {
  const { token } = useSession();
  const [release, releasePoll] = usePublicRecord("/game/release", releaseRecord, { everyMs: 15_000, timeoutMs: 7000 });
  const [server] = usePublicRecord("/game/server", serverRecord, { everyMs: 10_000, timeoutMs: 5000 });
  const [session, showSession] = useGameSession();
  const { outcomes, update, activity, perform } = useCommands();
  const offer = offerOf(outcomes.status, release);

  const showStatus = (status: RuntimeStatus) => update({ status });
  const readStatus = () => invoke("runtime_status").then(showStatus);
  const changeStatus = (command: () => Promise<RuntimeStatus>) =>
    perform("status", NO_DIAGNOSTICS, () => command().then(showStatus));
  const changeSession = (command: () => Promise<SessionView>) =>
    perform("session", {}, () => command().then(showSession));

  function install() {
    perform("install", NO_DIAGNOSTICS, async () => {
      try {
        showStatus(await invoke("runtime_install"));
      } catch (failure) {
        update({ error: errorText(failure) });
        await readStatus().catch(ignore); // shows what the failed install has left behind
      }
    });
  }

  function play() {
    const { installedProfile, managedOlvarin } = offer;
    perform(managedOlvarin ? "managedStart" : "session", {}, async () => {
      showSession(await invoke("runtime_play", { session: token, installedProfile, managedOlvarin }));
      if (managedOlvarin) await readStatus();
    });
  }

  useEffect(() => {
    perform("status", NO_DIAGNOSTICS, readStatus);
  }, []);

  const sessionActive = session?.phase === "running";
  return {
    ...outcomes,
    ...offer,
    server,
    session,
    sessionActive,
    busy: activity !== null || sessionActive,
    installing: activity === "install" || activity === "managedStart",
    sessionBusy: activity === "session" || activity === "managedStart",
    checkingLaunch: activity === "launchCheck",
    probing: activity === "probe",
    install,
    play,
    refresh() {
      perform("status", NO_DIAGNOSTICS, readStatus);
      releasePoll.run();
    },
    prepare: () => changeStatus(() => invoke("runtime_prepare")),
    saveRam: (ramMb: number) => changeStatus(() => invoke("runtime_save_ram", { ramMb })),
    checkLaunch: () =>
      perform("launchCheck", NO_DIAGNOSTICS, async () => update({ launchCheck: await invoke("runtime_launch_check") })),
    probeJava: () =>
      perform("probe", { probe: null }, async () => update({ probe: await invoke("runtime_java_probe") })),
    startSession: (fail: boolean) => changeSession(() => invoke("runtime_session_start", { fail })),
    stopSession: () => changeSession(() => invoke("runtime_session_stop")),
  };
}

function useCommands() {
  const [outcomes, update] = useFields<Outcomes>({ status: null, ...NO_DIAGNOSTICS, error: "" });
  const [activity, setActivity] = useState<Activity | null>(null);
  const exclusive = useExclusive();

  /** Does nothing while another command runs. `cleared` are the outcomes that this command makes stale. */
  function perform(next: Activity, cleared: Partial<Outcomes>, command: () => Promise<void>): void {
    exclusive.run(async () => {
      setActivity(next);
      update({ ...cleared, error: "" });
      await command().catch((failure) => update({ error: errorText(failure) }));
    });
  }

  return { outcomes, update, activity: exclusive.running ? activity : null, perform };
}

/** Polls a record that needs no token. It is null before the first answer and after every failure. */
function usePublicRecord<T>(path: string, decode: Decoder<T>, timing: { everyMs: number; timeoutMs: number }) {
  const [value, setValue] = useState<T | null>(null);
  const poll = usePoll({ everyMs: timing.everyMs, overlap: "allow" }, async (signal) => {
    const answer = await coreApi()
      .json(path, decode, { timeoutMs: timing.timeoutMs, signal })
      .catch(() => null);
    if (!signal.aborted) setValue(answer);
  });
  return [value, poll] as const;
}

function useGameSession() {
  const [session, setSession] = useState<SessionView | null>(null);
  const show = (view: SessionView) => setSession((held) => newerSession(held, view));
  usePoll({ everyMs: 500, overlap: "skip" }, async (signal) => {
    const view = await invoke("runtime_session_status");
    if (!signal.aborted) show(view);
  });
  return [session, show] as const;
}
