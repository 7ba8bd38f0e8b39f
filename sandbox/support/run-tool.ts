import { execFile } from "node:child_process";
import { promisify } from "node:util";

/** Runs a program to its end. Rejects, with the program's own words, unless it succeeds. */
export const runTool = promisify(execFile);
