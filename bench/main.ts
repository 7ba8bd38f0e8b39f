import { parseArgs } from "node:util";
import { runMain } from "../sandbox/support/main";
import { measureInstallations } from "./installations";
import { formatReport } from "./report";
import { measureStartUp } from "./start-up";
import { measureUpdateDownload } from "./update-download";

await runMain(async () => {
  const runs = Number(parseArgs({ options: { runs: { type: "string", default: "5" } } }).values.runs);
  if (!Number.isInteger(runs) || runs < 1) throw new Error("usage: ./dev bench [--runs N]");
  if (process.platform !== "linux") throw new Error("The benchmark needs Linux: it reads /proc and an Xvfb screen.");

  const { timings, memoryGrowthMib, flushMs } = await measureInstallations(runs);
  const updateDownload = await measureUpdateDownload(runs);
  const startUp = await measureStartUp(runs);
  console.log(formatReport([...timings, startUp], { install: memoryGrowthMib, updateDownload }, runs, flushMs));
});
