import { parseArgs } from "node:util";
import { runMain } from "../sandbox/support/main";
import { measureInstallations } from "./installations";
import { formatReport } from "./report";
import { measureStartUp } from "./start-up";
import { measureUpdateDownload } from "./update-download";

const MEASURES = ["installations", "update-download", "start-up"];
const USAGE = `usage: ./dev bench [--runs N] [--only ${MEASURES.join("|")}]`;

await runMain(async () => {
  const options = { runs: { type: "string", default: "5" }, only: { type: "string" } } as const;
  const { values } = parseArgs({ options });
  const runs = Number(values.runs);
  if (!Number.isInteger(runs) || runs < 1) throw new Error(USAGE);
  if (values.only !== undefined && !MEASURES.includes(values.only)) throw new Error(USAGE);
  if (process.platform !== "linux") throw new Error("The benchmark needs Linux: it reads /proc and an Xvfb screen.");
  const wanted = (measure: string) => values.only === undefined || values.only === measure;

  const installations = wanted("installations") ? await measureInstallations(runs) : undefined;
  const updateDownload = wanted("update-download") ? await measureUpdateDownload(runs) : undefined;
  const startUp = wanted("start-up") ? await measureStartUp(runs) : undefined;
  const timings = [...(installations?.timings ?? []), ...(startUp ? [startUp] : [])];
  const growthsMib = { install: installations?.memoryGrowthMib, updateDownload };
  console.log(formatReport(timings, growthsMib, runs, installations?.flushMs));
});
