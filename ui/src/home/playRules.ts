import type { Language, TextKey } from "../i18n";
import { hasOlvarin, mayInstall, type Offer, OLVARIN_TITLE } from "../runtime/rules";
import type { Runtime } from "../runtime/useController";

export type PlayMode = "play" | "install" | "update";

export type PlayState = Offer & Pick<Runtime, "busy" | "installing" | "session" | "sessionActive" | "sessionBusy">;

const MODE_LABELS: Record<PlayMode, TextKey> = { play: "Play", install: "Install", update: "Update" };

export function playMode({ status, release, managedOlvarin, installedProfile }: Offer): PlayMode {
  // Olvarin needs no standard installation.
  if (managedOlvarin || installedProfile) return "play";
  const installed = status?.installedVersion;
  const available = release.release?.version;
  if (!installed) return "install";
  return available && available !== installed ? "update" : "play";
}

export function playEnabled(state: PlayState): boolean {
  return !state.busy && (playMode(state) === "play" ? state.release.launchEnabled : mayInstall(state));
}

export function playLabel(state: PlayState): TextKey {
  const mode = playMode(state);
  if (state.sessionActive) return state.session?.game ? "Minecraft is running" : "JVM test is running";
  if (state.installing) return mode === "update" ? "Updating…" : "Installing…";
  if (state.sessionBusy) return "Launching…";
  return state.busy ? "Checking…" : MODE_LABELS[mode];
}

export function playHints(offer: Offer, t: Language["t"]): string[] {
  const { status, release, releaseOnline, managedOlvarin } = offer;
  const profileMissing = !managedOlvarin && release.installedProfile && status?.olvarinProfileReady === false;
  const launchDisabled = releaseOnline && playMode(offer) === "play" && !release.launchEnabled;
  const hints = [
    !releaseOnline && t("Game package could not be verified."),
    hasOlvarin(offer) && OLVARIN_TITLE,
    profileMissing && t("Prepare the CORVELA 26.3 profile in Minecraft Launcher."),
    launchDisabled && t("Launching from Hub is disabled."),
  ];
  return hints.filter((hint) => typeof hint === "string");
}
