// Replaced by the build; see vite.config.ts.
declare const CORVELA_VERSION: string;
declare const CORVELA_API_ORIGIN: string;
declare const CORVELA_GAME_SERVER: string;

declare module "*.css";

interface Window {
  /** Defined by the shell before any script of the page runs. Rejects with one string. */
  corvela: { invoke(command: string, args?: object): Promise<unknown> };
  /** Defined by the sandbox executable only, so that every test can have a world on ports of its own. */
  corvelaSandbox?: { coreApiOrigin: string; gameServer: string };
}
