import type { Language, TextKey } from "../i18n";
import {
  hasOlvarin,
  mayInstall,
  mayLaunch,
  type Offer,
  OLVARIN_TITLE,
  usesLauncherProfile,
  usesManagedOlvarin,
} from "../runtime/rules";
import type { Runtime } from "../runtime/useController";

export type PlayMode = "play" | "install" | "update";

export type PlayState = Offer & Pick<Runtime, "busy" | "installing" | "session" | "sessionActive" | "sessionBusy">;

const MODE_LABELS: Record<PlayMode, TextKey> = { play: "Play", install: "Install", update: "Update" };

export function playMode(offer: Offer): PlayMode {
  // Olvarin needs no standard installation.
  if (usesManagedOlvarin(offer) || usesLauncherProfile(offer)) return "play";
  const installed = offer.status?.installedVersion;
  const available = offer.release?.release?.version;
  if (!installed) return "install";
  return available && available !== installed ? "update" : "play";
}

export function playEnabled(state: PlayState): boolean {
  return !state.busy && (playMode(state) === "play" ? mayLaunch(state) : mayInstall(state));
}

export function playLabel(state: PlayState): TextKey {
  const mode = playMode(state);
  if (state.sessionActive) return state.session?.game ? "Minecraft is running" : "JVM test is running";
  if (state.installing) return mode === "update" ? "Updating…" : "Installing…";
  if (state.sessionBusy) return "Launching…";
  return state.busy ? "Checking…" : MODE_LABELS[mode];
}

export function playHints(offer: Offer, t: Language["t"]): string[] {
  const { status, release } = offer;
  const profileMissing =
    !usesManagedOlvarin(offer) && release?.installedProfile && status?.olvarinProfileReady === false;
  const launchDisabled = release && playMode(offer) === "play" && !mayLaunch(offer);
  const hints = [
    !release && t("Game package could not be verified."),
    hasOlvarin(offer) && OLVARIN_TITLE,
    profileMissing && t("Prepare the CORVELA 26.3 profile in Minecraft Launcher."),
    launchDisabled && t("Launching from Hub is disabled."),
  ];
  return hints.filter((hint) => typeof hint === "string");
}
