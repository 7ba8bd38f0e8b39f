import { useState } from "preact/hooks";
import { invoke } from "../shared/bridge";
import { WordedError } from "../shared/failure";
import { errorText } from "../shared/text";
import { useExclusive } from "../shared/useExclusive";
import { usePoll } from "../shared/usePoll";

const CHECK_EVERY_MS = 15 * 60_000;

export function useHubUpdate() {
  const [version, setVersion] = useState<string | null>(null);
  const [failure, setFailure] = useState<WordedError | null>(null);
  const installing = useExclusive();
  const check = usePoll({ everyMs: CHECK_EVERY_MS, overlap: "allow" }, () =>
    invoke("check_hub_update").then(setVersion),
  );

  async function explain(error: string): Promise<WordedError> {
    if (error === "runtime_busy") return new WordedError("Close Minecraft before updating Corvela Hub.");
    if (error !== "update_changed") return new WordedError("Could not update Corvela Hub.", ` ${error}`);
    await check.run();
    return new WordedError("The available Hub update changed. Try again.");
  }

  /** A successful install restarts the hub, so only a failure ever comes back. */
  async function install(expectedVersion: string) {
    setFailure(null);
    try {
      await invoke("install_hub_update", { expectedVersion });
    } catch (error) {
      setFailure(await explain(errorText(error)));
    }
  }

  return {
    version,
    failure,
    installing: installing.running,
    install: (expectedVersion: string) => installing.run(() => install(expectedVersion)),
  };
}
