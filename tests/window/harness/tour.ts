import type { World } from "../../../sandbox/world";
import { jsonBody } from "../../../sandbox/world/http/message";
import type { App } from "./app";

interface OpenOptions {
  signedIn?: boolean;
}

/** Looks at the screen that is drawn, and answers once it is done with it. */
export type Look = (app: App, screen: string) => Promise<void>;

async function chooseFromAccountMenu(app: App, entry: string) {
  await app.find(".account").click();
  await app.find(".dropdown button", entry).click();
}

async function visit(app: App, page: string) {
  await app.find(".subnav", page).click();
}

/** The sign-in card, and the code that it shows while Microsoft's answer is held back. */
async function signIn(app: App, world: World, look: Look) {
  await app.find(".microsoft-sign-in:enabled", "Sign in with Microsoft").appears();
  await look(app, "sign-in");

  const polls = world.traffic.misbehave({ path: "/api/v1/auth/microsoft" }, (context) =>
    jsonBody(context.request).action === "poll" ? context.ended.then(context.honest) : context.honest(),
  );
  await app.find(".microsoft-sign-in").click();
  await app.find(".device-code").appears();
  await look(app, "the code");
  polls.end();
}

async function home(app: App, look: Look) {
  await app.find(".play-button:enabled").appears();
  await app.find(".news-compact .news-card").appears();
  await app.find(".server-status", "Server online").appears();
  await look(app, "home");

  await app.find(".account").click();
  await app.find(".dropdown").appears();
  await look(app, "the account menu");
  await app.find(".account").click();
  await app.find(".dropdown").disappears();
}

async function updates(app: App, look: Look) {
  await app.find(".nav", "Updates").click();
  await app.find(".news-module .news-card").appears();
  await look(app, "updates");
}

async function tickets(app: App, look: Look) {
  await visit(app, "Tickets");
  await app.byRole("button", "New ticket").click();
  await app.byRole("textbox", "Subject").appears();
  await look(app, "a new ticket");

  await app.find(".tk-item", "Waiting for player").click();
  await app.find(".tk-messages").appears();
  await app.byRole("textbox", "Write a message…").appears();
  await look(app, "an opened ticket");
}

async function report(app: App, look: Look) {
  await visit(app, "Reports");
  await app.byRole("button", "Report a player").click();
  await app.byRole("textbox", "Reported player").appears();
  await look(app, "the report form");
}

async function questionnaire(app: App, look: Look) {
  await visit(app, "Recruitment");
  await app.byRole("button", "Helper").click();
  await app.byRole("textbox", "How old are you?").appears();
  await look(app, "the questionnaire");
}

async function chat(app: App, look: Look) {
  await visit(app, "Server chat");
  await app.byRole("status", "Live").appears();
  await app.find(".server-chat-quote").appears();
  await app.find(".server-chat-heart[aria-pressed=true]", /\d/).appears();
  await look(app, "the chat");
}

async function profile(app: App, look: Look) {
  await chooseFromAccountMenu(app, "My profile");
  await app.find(".profile-banner .rank").appears();
  await app.find(".metric-card").appears();
  await look(app, "the profile");
}

async function settings(app: App, look: Look) {
  await app.byRole("button", "Settings").click();
  await app.find(".language-picker summary[aria-disabled=false]").appears();
  await app.find(".security-module article").appears();
  await app.find(".data-row", "Default").appears();
  await look(app, "settings");

  await app.find(".language-picker summary").click();
  await app.find(".language-menu button").appears();
  await look(app, "the language menu");
}

/**
 * Walks every screen and form of the hub in one window, from the sign-in to the settings, and lets `look` at each
 * once it has drawn what it waits for.
 */
export async function walkEveryScreen(open: (options: OpenOptions) => Promise<App>, world: World, look: Look) {
  const app = await open({ signedIn: false });
  await signIn(app, world, look);
  await home(app, look);
  await updates(app, look);
  await tickets(app, look);
  await report(app, look);
  await questionnaire(app, look);
  await chat(app, look);
  await profile(app, look);
  await settings(app, look);
}
