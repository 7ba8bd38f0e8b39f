import type { Commands } from "./commands";

export type * from "./commands";

/** Calls the native side. Rejects with the command's error text. */
export function invoke<Name extends keyof Commands>(command: Name, ...[args]: Parameters<Commands[Name]>) {
  return window.corvela.invoke(command, args) as Promise<ReturnType<Commands[Name]>>;
}
