import { readFileSync } from "node:fs";
import { fileURLToPath } from "node:url";
import { defineConfig } from "vitest/config";
import application from "../config/application.json" with { type: "json" };
import { flexGapFallback } from "./flexGapFallback.ts";
import { sizeLimit } from "./sizeLimit.ts";

const settingsFile = process.env.CORVELA_SETTINGS || fileURLToPath(new URL("../config/settings.json", import.meta.url));
const settings = JSON.parse(readFileSync(settingsFile, "utf8"));

export default defineConfig({
  define: {
    CORVELA_VERSION: JSON.stringify(application.version),
    CORVELA_API_ORIGIN: JSON.stringify(settings.coreApiOrigin ?? ""),
    CORVELA_GAME_SERVER: JSON.stringify(settings.gameServer ?? ""),
  },
  oxc: { jsx: { importSource: "preact" } },
  plugins: [sizeLimit(205_000)],
  css: { postcss: { plugins: [flexGapFallback()] } },
  build: {
    outDir: "../build/ui",
    emptyOutDir: true,
    // The web view of macOS 11.0 to 11.2, the oldest systems that the hub runs on; 11.3 brings Safari 14.1.
    target: "safari14",
    modulePreload: { polyfill: false },
    // The style sheets name a default background picture, which a build need not have.
    rolldownOptions: { external: ["/backgrounds/background.png"] },
  },
  test: {
    name: "ui",
    environment: "happy-dom",
    include: ["**/*.test.ts"],
    setupFiles: ["src/testing/setup.ts"],
    testTimeout: 30_000,
  },
});
