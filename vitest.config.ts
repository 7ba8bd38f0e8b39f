import { defineConfig } from "vitest/config";

export default defineConfig({
  test: {
    projects: [
      "ui",
      { test: { name: "hub", include: ["tests/hub/**/*.test.ts"], testTimeout: 90_000, hookTimeout: 60_000 } },
      { test: { name: "window", include: ["tests/window/**/*.test.ts"], testTimeout: 180_000, hookTimeout: 60_000 } },
    ],
  },
});
