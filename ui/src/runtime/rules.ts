import type { RuntimeStatus, SessionView } from "../shared/bridge";
import type { Release } from "./records";

const OLVARIN = { minecraftVersion: "26.3", fabricVersion: "0.20.1" };
export const OLVARIN_TITLE = `CORVELA ${OLVARIN.minecraftVersion} · Fabric ${OLVARIN.fabricVersion}`;

/** What is on this machine, and what the Core API offers. */
export interface Offer {
  /** Null until the native side has answered. */
  status: RuntimeStatus | null;
  /** Null while the Core API gives no good answer, which turns every switch off. */
  release: Release | null;
}

/** The official launcher's profile is played only when the Core API names the versions that this hub knows. */
export function usesLauncherProfile({ status, release }: Offer): boolean {
  const wanted = release?.installedProfile;
  return (
    status?.olvarinProfileReady === true &&
    wanted?.minecraftVersion === OLVARIN.minecraftVersion &&
    wanted.fabricVersion === OLVARIN.fabricVersion
  );
}

export function usesManagedOlvarin({ release }: Offer): boolean {
  return release?.managedOlvarin === true;
}

export function hasOlvarin(offer: Offer): boolean {
  return offer.status?.managedOlvarinReady === true || usesLauncherProfile(offer);
}

export function mayInstall({ status, release }: Offer): boolean {
  return release?.installationEnabled === true && status?.os === "macos" && status.arch === "aarch64";
}

export function mayLaunch({ release }: Offer): boolean {
  return release?.launchEnabled === true;
}

/**
 * A poll's answer may be overtaken by a command's, so the revision decides. Within one revision the later view
 * counts, for its growing duration and output; one that says nothing new is dropped to save a drawing.
 */
export function newerSession(held: SessionView | null, view: SessionView): SessionView {
  return held && (view.revision < held.revision || JSON.stringify(view) === JSON.stringify(held)) ? held : view;
}
