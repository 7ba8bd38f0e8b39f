export interface JavaInfo {
  path: string;
  version: string | null;
  source: string;
}

export interface RuntimeStatus {
  os: string;
  arch: string;
  root: string;
  prepared: boolean;
  java: JavaInfo | null;
  managedJava: boolean;
  freeBytes: number | null;
  ramMb: number;
  installedVersion: string | null;
  olvarinProfileReady: boolean;
  managedOlvarinReady: boolean;
}

export interface Progress {
  phase: string;
  current: number;
  total: number;
  downloadedBytes: number;
}

export interface LaunchCheck {
  minecraft: string;
  fabric: string;
  mainClass: string;
  ramMb: number;
  javaVersion: string;
  classpathEntries: number;
  arm64NativeJars: number;
  checkedAssets: number;
  jvmArgumentCount: number;
  gameArgumentCount: number;
  authenticationRequired: boolean;
}

export interface ProcessProbe {
  pid: number;
  exitCode: number | null;
  success: boolean;
  timedOut: boolean;
  durationMs: number;
  ramMb: number;
  logPath: string;
  output: string;
}

export interface SessionView {
  revision: number;
  phase: string;
  pid: number | null;
  startedAtMs: number | null;
  endedAtMs: number | null;
  durationMs: number;
  exitCode: number | null;
  ramMb: number | null;
  logPath: string | null;
  output: string;
  error: string | null;
  game: boolean;
}

/** Relative to `base`, or absolute without one. */
interface Place {
  path: string;
  base?: "appData";
}

/** Everything that the native side answers. */
export interface Commands {
  runtime_status(): RuntimeStatus;
  runtime_prepare(): RuntimeStatus;
  runtime_save_ram(args: { ramMb: number }): RuntimeStatus;
  runtime_install(): RuntimeStatus;
  runtime_install_progress(): Progress;
  runtime_launch_check(): LaunchCheck;
  runtime_java_probe(): ProcessProbe;
  runtime_play(args: { session: string; installedProfile: boolean; managedOlvarin: boolean }): SessionView;
  runtime_session_start(args: { fail: boolean }): SessionView;
  runtime_session_status(): SessionView;
  runtime_session_stop(): SessionView;
  check_hub_update(): string | null;
  install_hub_update(args: { expectedVersion: string }): null;
  load_hub_session(): string | null;
  save_hub_session(args: { token: string | null }): null;
  forget_hub_session(args: { token: string }): null;

  "shell.create_folder"(args: Place & { recursive?: boolean }): null;
  "shell.list_folder"(args: Place): { name: string; isFile: boolean }[];
  /** The bytes as base64. */
  "shell.read_file"(args: Place): string;
  "shell.file_status"(args: Place): { size: number; modifiedMs: number | null };
  "shell.open_path"(args: { path: string }): null;
  "shell.open_url"(args: { url: string }): null;
  "shell.join_path"(args: { parts: string[] }): string;
  "shell.resolve_base"(args: { base: "appData" }): string;
}
