// `node --import tsx packaging/check-bundle.ts BUNDLE [X.Y]`: what `./dev package` checks of a bundle on macOS,
// told for each binary. The macOS workflow runs it on the bundle that it made.

import { checkBinaries } from "./binaries";
import { OLDEST_MACOS } from "./bundle";
import { Refusal } from "./tools";

const [bundle, macos = OLDEST_MACOS] = process.argv.slice(2);
await (async () => {
  if (!bundle) throw new Refusal("usage: check-bundle.ts BUNDLE [OLDEST-MACOS]");
  for (const line of await checkBinaries(bundle, macos)) console.log(line);
})().catch((error) => {
  console.error(error instanceof Refusal ? error.message : error);
  process.exitCode = 1;
});
