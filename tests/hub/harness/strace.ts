import { readFileSync } from "node:fs";
import { join } from "node:path";
import { BUILD_FOLDER } from "../../../sandbox/support/paths";

/** Why strace cannot run the hub here, or nothing where it can. */
export function whyNoStrace(): string | undefined {
  if (process.platform !== "linux") return "strace is Linux's";
  const sanitized = /^CORVELA_SANITIZERS:\w+=./m.test(readFileSync(join(BUILD_FOLDER, "CMakeCache.txt"), "utf8"));
  return sanitized ? "the sanitizers cannot run under strace" : undefined;
}

/**
 * A wrapper that has the system fail calls of the hub, each as strace's `inject` states it: "renameat2:error=EINVAL",
 * or "rename:error=EPERM:when=2" for the second rename of each thread.
 */
export function failingCalls(injections: string[]): string[] {
  const names = [...new Set(injections.map((injection) => injection.split(":")[0]))];
  return [
    ...["strace", "-f", "-qq", "-o", "/dev/null", "-e", `trace=${names.join(",")}`],
    ...injections.flatMap((injection) => ["-e", `inject=${injection}`]),
  ];
}
