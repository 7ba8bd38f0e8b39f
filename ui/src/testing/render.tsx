import { render, renderHook, screen } from "@testing-library/preact";
import { userEvent } from "@testing-library/user-event";
import type { ComponentChild, ComponentChildren } from "preact";
import { vi } from "vitest";
import { LanguageProvider } from "../i18n";
import { type Account, SessionContext } from "../shared/session";
import { advance } from "./clock";

export const TOKEN = "ab".repeat(32);

interface Surroundings {
  language?: string;
  account?: Partial<Account>;
}

function providers({ language = "en-GB", account }: Surroundings) {
  localStorage.setItem("corvela-hub.language", language);
  const session = {
    token: TOKEN,
    account: { username: "mira", email: "mira@example.org", rank: "PLAYER", busy: false, logout() {}, ...account },
  };
  return ({ children }: { children?: ComponentChildren }) => (
    <LanguageProvider>
      <SessionContext.Provider value={session}>{children}</SessionContext.Provider>
    </LanguageProvider>
  );
}

/** Draws `element` for a signed-in player and waits for the answers that come at once. */
export async function show(element: ComponentChild, surroundings: Surroundings = {}) {
  const view = render(element, { wrapper: providers(surroundings) });
  await advance();
  return view;
}

/** The same for a hook. */
export async function showHook<T>(hook: () => T, surroundings: Surroundings = {}) {
  const view = renderHook(hook, { wrapper: providers(surroundings) });
  await advance();
  return view;
}

/** The keyboard and the mouse, on the fake clock. */
export const user = () => userEvent.setup({ advanceTimers: vi.advanceTimersByTimeAsync, applyAccept: false });

export const button = (name: string | RegExp) => screen.getByRole<HTMLButtonElement>("button", { name });

/** Clicks the button of that name and waits for the answers that come at once. */
export async function press(name: string | RegExp) {
  await user().click(button(name));
  await advance();
}

/** The texts of all alerts on the screen. */
export const alerts = () => screen.queryAllByRole("alert").map((alert) => alert.textContent);
