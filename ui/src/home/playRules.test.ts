import { expect, test } from "vitest";
import type { Release } from "../runtime/records";
import { OLVARIN_TITLE, offerOf } from "../runtime/rules";
import { RELEASE, RUNNING_GAME, runtimeStatus, sessionView } from "../testing/records";
import { type PlayState, playEnabled, playHints, playLabel } from "./playRules";

type Situation = Partial<Omit<PlayState, "release">> & { release?: Release | null };

function playState({ status = runtimeStatus(), release = RELEASE, ...activity }: Situation): PlayState {
  const idle = { session: null, busy: false, installing: false, sessionActive: false, sessionBusy: false };
  return { ...offerOf(status, release), ...idle, ...activity };
}

const nothingInstalled = runtimeStatus({ installedVersion: null });
const profileReady = runtimeStatus({ installedVersion: null, olvarinProfileReady: true });
const newer = { ...RELEASE, release: { version: "1.3" } };
const managed = { ...RELEASE, managedOlvarin: true };
const withProfile = (minecraftVersion: string) => ({
  ...RELEASE,
  installedProfile: { minecraftVersion, fabricVersion: "0.20.1" },
});

test.each<[string, Situation, string, boolean, string[]]>([
  ["up to date", {}, "Play", true, []],
  ["no version on offer", { release: { ...RELEASE, release: null } }, "Play", true, []],
  ["another version on offer", { release: newer }, "Update", true, []],
  ["no release answer", { release: null }, "Play", false, ["Game package could not be verified."]],
  [
    "launching off",
    { release: { ...RELEASE, launchEnabled: false } },
    "Play",
    false,
    ["Launching from Hub is disabled."],
  ],
  [
    "nothing installed",
    { status: nothingInstalled, release: { ...RELEASE, launchEnabled: false } },
    "Install",
    true,
    [],
  ],
  [
    "installing off",
    { status: nothingInstalled, release: { ...RELEASE, installationEnabled: false } },
    "Install",
    false,
    [],
  ],
  ["an Intel Mac", { status: { ...nothingInstalled, arch: "x86_64" } }, "Install", false, []],
  ["managed, not yet installed", { status: nothingInstalled, release: managed }, "Play", true, []],
  [
    "managed and ready",
    { status: runtimeStatus({ managedOlvarinReady: true }), release: managed },
    "Play",
    true,
    [OLVARIN_TITLE],
  ],
  [
    "the launcher's profile",
    { status: profileReady, release: withProfile("26.3") },
    "Play",
    true,
    ["CORVELA 26.3 · Fabric 0.20.1"],
  ],
  ["a profile of another version", { status: profileReady, release: withProfile("26.4") }, "Install", true, []],
  [
    "no profile yet",
    { release: withProfile("26.3") },
    "Play",
    true,
    ["Prepare the CORVELA 26.3 profile in Minecraft Launcher."],
  ],
])("%s", (_, changes, label, enabled, hints) => {
  const state = playState(changes);
  expect([playLabel(state), playEnabled(state), playHints(state, (key) => key)]).toEqual([label, enabled, hints]);
});

test.each<[string, Situation]>([
  ["Minecraft is running", { sessionActive: true, session: RUNNING_GAME, installing: true }],
  ["JVM test is running", { sessionActive: true, session: sessionView({ phase: "running" }) }],
  ["Updating…", { installing: true, release: newer }],
  ["Installing…", { installing: true, sessionBusy: true, release: managed }],
  ["Launching…", { sessionBusy: true }],
  ["Checking…", {}],
])("a busy button reads %s", (label, changes) => {
  const state = playState({ busy: true, ...changes });
  expect([playLabel(state), playEnabled(state)]).toEqual([label, false]);
});
