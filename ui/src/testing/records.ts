import type { RuntimeStatus, SessionView } from "../shared/bridge";

/** A Mac with version 1.2 of the standard installation. */
export function runtimeStatus(changes: Partial<RuntimeStatus> = {}): RuntimeStatus {
  return {
    os: "macos",
    arch: "aarch64",
    root: "/data/corvela-runtime",
    prepared: true,
    java: null,
    managedJava: false,
    freeBytes: null,
    ramMb: 4096,
    installedVersion: "1.2",
    olvarinProfileReady: false,
    managedOlvarinReady: false,
    ...changes,
  };
}

export function sessionView(changes: Partial<SessionView> = {}): SessionView {
  return {
    revision: 0,
    phase: "idle",
    pid: null,
    startedAtMs: null,
    endedAtMs: null,
    durationMs: 0,
    exitCode: null,
    ramMb: null,
    logPath: null,
    output: "",
    error: null,
    game: false,
    ...changes,
  };
}

export const RUNNING_GAME = sessionView({ revision: 1, phase: "running", game: true });

/** Offers version 1.2 of the standard installation. */
export const RELEASE = {
  release: { version: "1.2" },
  installationEnabled: true,
  launchEnabled: true,
  managedOlvarin: false,
  installedProfile: null,
};

export const BAN = { punishmentId: 42, reason: "Griefing", duration: "For ever", expiresAt: null };
