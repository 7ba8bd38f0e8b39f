import type { RuntimeStatus, SessionView } from "../shared/bridge";
import { type Release, releaseRecord } from "./records";

const OLVARIN = { minecraftVersion: "26.3", fabricVersion: "0.20.1" };
export const OLVARIN_TITLE = `CORVELA ${OLVARIN.minecraftVersion} · Fabric ${OLVARIN.fabricVersion}`;

/** Stands in while the Core API gives no good answer: every switch is off. */
const OFFLINE = releaseRecord(null);

/** What is on this machine, and what the Core API offers. */
export interface Offer {
  /** Null until the native side has answered. */
  status: RuntimeStatus | null;
  release: Release;
  releaseOnline: boolean;
  /** The official launcher's profile is ready, and the Core API names the versions that this hub knows. */
  installedProfile: boolean;
  managedOlvarin: boolean;
}

export function offerOf(status: RuntimeStatus | null, answer: Release | null): Offer {
  const release = answer ?? OFFLINE;
  const knownVersions =
    release.installedProfile?.minecraftVersion === OLVARIN.minecraftVersion &&
    release.installedProfile.fabricVersion === OLVARIN.fabricVersion;
  return {
    status,
    release,
    releaseOnline: answer !== null,
    installedProfile: knownVersions && status?.olvarinProfileReady === true,
    managedOlvarin: release.managedOlvarin,
  };
}

export function hasOlvarin({ status, installedProfile }: Offer): boolean {
  return installedProfile || status?.managedOlvarinReady === true;
}

export function mayInstall({ status, release }: Offer): boolean {
  return release.installationEnabled && status?.os === "macos" && status.arch === "aarch64";
}

/**
 * A poll's answer may be overtaken by a command's, so the revision decides. Within one revision the later view
 * counts, for its growing duration and output; one that says nothing new is dropped to save a drawing.
 */
export function newerSession(held: SessionView | null, view: SessionView): SessionView {
  return held && (view.revision < held.revision || JSON.stringify(view) === JSON.stringify(held)) ? held : view;
}
