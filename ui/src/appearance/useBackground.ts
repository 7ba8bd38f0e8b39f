import { useEffect, useRef, useState } from "preact/hooks";
import { usePoll } from "../shared/usePoll";
import { loadPicture, newestPicture } from "./backgroundsFolder";

export interface Background {
  /** An object URL; empty for the default look. */
  picture: string;
  name: string;
  checkNow(): void;
}

/** `key` changes whenever the file does. */
const DEFAULT_LOOK = { picture: "", name: "", key: "" };

/** Follows the newest picture in the backgrounds folder. After a failure the picture shown so far stays. */
export function useBackground(): Background {
  const [shown, setShown] = useState(DEFAULT_LOOK);
  // Checks may overlap, and each must release the picture that is current when it ends.
  const held = useRef(shown);

  function replace(next: typeof DEFAULT_LOOK) {
    release(held.current.picture);
    held.current = next;
    setShown(next);
  }

  async function check(signal: AbortSignal) {
    const file = await newestPicture();
    if (!file) return replace(DEFAULT_LOOK);
    const key = `${file.name}:${file.modifiedMs}:${file.size}`;
    if (key === held.current.key) return;
    const picture = await loadPicture(file);
    if (signal.aborted) release(picture);
    else replace({ picture, name: file.name, key });
  }

  const poll = usePoll({ everyMs: 4000, overlap: "allow" }, (signal) =>
    check(signal).catch((failure) => console.error("Background:", failure)),
  );
  useEffect(() => () => release(held.current.picture), []);

  return { picture: shown.picture, name: shown.name, checkNow: () => poll.run() };
}

function release(picture: string) {
  if (picture) URL.revokeObjectURL(picture);
}
