import type { Commands } from "../shared/bridge";

export type Handlers = {
  [Name in keyof Commands]?: (
    ...args: Parameters<Commands[Name]>
  ) => ReturnType<Commands[Name]> | Promise<ReturnType<Commands[Name]>>;
};

/** Stands in for the native side. `handlers` may be changed while the test runs; a command without one fails. */
export function fakeBridge(handlers: Handlers = {}) {
  const calls: { command: string; args: object | undefined }[] = [];
  window.corvela = {
    async invoke(command, args) {
      calls.push({ command, args });
      const handler = handlers[command as keyof Commands] as ((args?: object) => unknown) | undefined;
      return handler ? handler(args) : Promise.reject(`Unknown command ${command}`);
    },
  };
  /** The arguments of every call of one command so far. */
  const seen = (name: keyof Commands) => calls.filter(({ command }) => command === name).map(({ args }) => args);
  return { handlers, seen };
}
