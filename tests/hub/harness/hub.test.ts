import { expect } from "vitest";
import { test } from ".";
import { Hub } from "./hub";

// Every other test leans on this verdict, so it is tried on shell scripts that stand in for a misbehaving hub.
test.for([
  { script: "kill -SEGV $$", complaint: "did not end cleanly (SIGSEGV)" },
  { script: "exit 3", complaint: "did not end cleanly (3)" },
  { script: "echo 'WARNING: ThreadSanitizer: data race' >&2", complaint: "sanitizer" },
  { script: "echo 'url.cpp:7:3: runtime error: signed integer overflow' >&2", complaint: "sanitizer" },
  { script: "echo debugging", complaint: "wrote unasked" },
])("a hub that does `$script` fails its test", async ({ script, complaint }, { world, home }) => {
  const hub = new Hub(world, home, { wrapper: ["sh", "-c", script] });
  await expect(hub.finish()).rejects.toThrow(complaint);
});
