import { render, screen } from "@testing-library/preact";
import { vi } from "vitest";
import { App } from "../App";
import { advance } from "./clock";
import { fakeBridge, type Handlers } from "./fakeBridge";
import { fakeCore, type Route } from "./fakeCore";
import { RELEASE, runtimeStatus, sessionView } from "./records";
import { press, TOKEN } from "./render";

/** Starts the whole page for a player whose sign-in was kept. The arguments replace single answers. */
export async function startApp(routes: Record<string, Route> = {}, handlers: Handlers = {}) {
  const core = fakeCore({
    "GET /auth/me": { username: "mira", email: "mira@example.org" },
    "POST /auth/logout": {},
    "GET /player/me": {},
    "GET /player/preferences": { language: "en-GB" },
    "GET /player/minecraft": { configured: true },
    "GET /game/release": RELEASE,
    "GET /game/server": { state: "offline" },
    "GET /news": {},
    "GET /auth/sessions": {},
    "GET /auth/audit": {},
    ...routes,
  });
  const bridge = fakeBridge({
    load_hub_session: () => TOKEN,
    save_hub_session: () => null,
    forget_hub_session: () => null,
    runtime_status: () => runtimeStatus(),
    runtime_session_status: () => sessionView(),
    "shell.create_folder": () => null,
    "shell.list_folder": () => [],
    ...handlers,
  });
  render(<App />);
  await modulesLoaded();
  return { core, bridge };
}

async function modulesLoaded() {
  await advance();
  await vi.dynamicImportSettled();
  await advance();
}

/** Presses a button that leads to another page. */
export async function go(name: string) {
  await press(name);
  await modulesLoaded();
}

export async function chooseFromAccountMenu(name: string) {
  await press("M mira Player");
  await go(name);
}

/** The value of the data row with that label. */
export function row(label: string) {
  return screen.getByText(label, { selector: ".data-row > span" }).nextElementSibling?.textContent;
}

export const toast = () => document.querySelector(".toast")?.textContent;
