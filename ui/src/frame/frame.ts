import { createContext } from "preact";
import { useContext } from "preact/hooks";

export type PageId = "home" | "updates" | "tickets" | "reports" | "recruitment" | "chat" | "profile" | "settings";

/** What the main layout does for the pages inside it. */
export interface Frame {
  navigate(page: PageId): void;
  /** Opens the tickets page with a new appeal against this punishment. */
  appeal(punishmentId: string): void;
  toast(text: string): void;
}

export const FrameContext = createContext<Frame | null>(null);

export function useFrame(): Frame {
  const frame = useContext(FrameContext);
  if (!frame) throw new Error("No frame outside the main layout");
  return frame;
}
