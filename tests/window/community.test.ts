import { existsSync, readdirSync, readFileSync } from "node:fs";
import { join } from "node:path";
import { expect } from "vitest";
import { type App, KEYS, test, type World, waitFor } from "./harness";

const PICTURE_FILE = join(import.meta.dirname, "../../packaging/icons/32x32.png");
const PICTURE = readFileSync(PICTURE_FILE);
const PICTURE_URL = `data:image/png;base64,${PICTURE.toString("base64")}`;

const visit = (app: App, page: string) => app.find(".subnav", page).click();
const choosePicture = (app: App) => app.find("input[type=file]").upload(PICTURE_FILE);

test("a ticket is created with a picture and answered, and its attachments are saved", async ({ app, world, desk }) => {
  await visit(app, "Tickets");
  await app.byRole("button", "New ticket").click();
  await app.byRole("textbox", "Subject").type("A hole in my roof");
  await app.byRole("textbox", "Write a message…").type("It rains in.");
  await choosePicture(app);
  await app.byRole("button", "32x32.png ×").appears();
  await app.byRole("button", "Send").click();
  await app.find(".tk-item.chosen", "A hole in my roof").appears();
  const [ticket] = world.tickets.items;
  expect(ticket?.messages).toMatchObject([{ text: "It rains in.", filename: "32x32.png", attachment: PICTURE_URL }]);

  const id = ticket?.id ?? "";
  const plan = { filename: "../../32x32.png", attachment: `data:image/png;base64,${btoa("the plan")}` };
  world.tickets.answer(id, "Between us: the roof was never finished.", { internal: true });
  world.tickets.answer(id, "Build it like this.", plan);
  await app.byText("Build it like this.").appears();
  expect(await app.find("body").property("innerHTML")).not.toContain("Between us");

  const saved = () => readdirSync(desk.downloads).map((name) => readFileSync(join(desk.downloads, name)));
  await app.byRole("link", /^32x32/).click();
  await waitFor("the picture", () => existsSync(join(desk.downloads, "32x32.png")));
  await app.byRole("link", plan.filename).click();
  await waitFor("the plan beside it", () => saved().some((bytes) => bytes.toString() === "the plan"));
  expect(readFileSync(join(desk.downloads, "32x32.png"))).toEqual(PICTURE);

  await app.byRole("textbox", "Write a message…").type("Thank you!");
  await app.byRole("button", "Send").click();
  await app.find(".tk-item.chosen", "Waiting for support").appears();
});

test("a report and an application are submitted, and the staff's answers arrive", async ({ app, world }) => {
  await visit(app, "Reports");
  await app.byRole("button", "Report a player").click();
  await app.byRole("textbox", "Reported player").type("x".repeat(65));
  await app.find(".rp-detail option", "Griefing").click();
  await app.byRole("textbox", "Describe incident").type("Flooded the mine.");
  await choosePicture(app);
  await app.byRole("img", "Evidence").appears();
  await app.byRole("button", "Submit report").click();
  await app.find(".rp-description", "Flooded the mine.").appears();
  expect(world.reports.items[0]).toMatchObject({ target: "x".repeat(64), category: "Griefing", evidence: PICTURE_URL });

  await visit(app, "Recruitment");
  await app.byRole("button", "Helper").click();
  await app.byRole("textbox", "How old are you?").type("23");
  await app.find("option", "Evenings").click();
  await app.find("option", "Yes").click();
  await app.byRole("button", "Submit application").click();
  await app.byRole("alert", "API 400").appears();

  await app.byRole("textbox", "Why would you like to help?").type("I was new once.");
  await app.byRole("button", "Submit application").click();
  await app.byRole("heading", "Helper · Submitted").appears();
  const answers = world.recruitment.applications[0]?.answers.map(({ value }) => value);
  expect(answers).toEqual(["23", "Evenings", "Ano", "", "I was new once."]);

  world.reports.resolve(world.reports.items[0]?.id ?? "", "The mine is dry again.");
  world.recruitment.answer(world.recruitment.applications[0]?.id ?? "", "Interview", "Can we talk on Friday?");
  await app.find(".rec-question", "Can we talk on Friday?").appears();
  await visit(app, "Reports");
  await app.find(".rp-item", "Resolved").click();
  await app.byText("The mine is dry again.").appears();
});

/** Without the chat's 10-second timer, a change can only arrive through the socket. */
async function openChatWithoutItsTimer(app: App) {
  await app.run(`const start = setInterval; setInterval = (tick, ms) => (ms === 10000 ? 0 : start(tick, ms));`);
  await visit(app, "Server chat");
  await app.byRole("status", "Live").appears();
}

/** The page skips an announcement that comes during a refresh, so it is repeated until the message shows. */
async function hear(app: App, world: World, text: string) {
  const message = app.find(".server-chat-message", text);
  await waitFor(`"${text}" in the chat`, () => {
    world.chatSockets.announce();
    return message.count();
  });
  return message;
}

test("a chat message arrives through the socket, is answered and hearted, and a dropped socket returns", async ({
  app,
  world,
}) => {
  await app.find(".chat-unread-badge", /^2$/).appears();
  await openChatWithoutItsTimer(app);
  const question = world.chat.say("Hoshi", "Has anyone seen my <b>cat</b>?");
  const shown = await hear(app, world, question.text);

  await shown.byRole("button", "Heart reaction").click();
  await shown.find("[aria-pressed=true]:enabled", /^1$/).appears();
  await shown.byRole("button", /^Reply$/).click();
  await app.byRole("textbox", "Write a message…").type(`On my roof. ${KEYS.enter}`);
  await app.find(".server-chat-message.own", "On my roof.").find(".server-chat-quote", question.text).appears();
  expect(world.chat.messages.at(-1)).toMatchObject({ text: "On my roof.", replyTo: question.id });
  expect(await app.byRole("textbox", "Write a message…").property("value")).toBe("");

  world.chatSockets.drop();
  await waitFor("a second socket", () => world.traffic.requests("/ws").length === 2);
  await hear(app, world, world.chat.say("Hoshi", "Found her, thank you!").text);
});

test("a long chat opens at its end, jumps to a quoted message and comes back", async ({ world, open }) => {
  const first = world.chat.say("Jiskra", "The first of many");
  for (let count = 0; count < 500; count++) world.chat.say("Bořek", `Message ${count}`);
  world.chat.say("Hoshi", "The last word", { replyTo: first.id });
  const app = await open();
  const inView = (id: string | undefined) =>
    app.until(
      `const [feed, message] = [...arguments].map((css) => document.querySelector(css)?.getBoundingClientRect());
       return message && message.top >= feed.top && message.bottom <= feed.bottom;`,
      ".server-chat-feed",
      `#chat-message-${id}`,
    );

  await visit(app, "Server chat");
  await inView(world.chat.messages.at(-1)?.id);
  await app.find(".server-chat-quote", first.text).click();
  await inView(first.id);
  await app.byRole("button", "Latest messages").click();
  await inView(world.chat.messages.at(-1)?.id);
});

test("another device is revoked through the confirmation dialog", async ({ app, world }) => {
  await app.byRole("button", "Settings").click();
  const otherDevice = app.find(".security-module article", "iMac");
  await otherDevice.appears();

  await app.byRole("button", "Revoke other sessions").click();
  expect(await app.answerDialog("dismiss")).toBe("Revoke other sessions in this application?");
  await app.byRole("button", "Revoke other sessions").click();
  await app.answerDialog("accept");
  await otherDevice.disappears();
  expect(world.traffic.requests({ method: "DELETE" })).toHaveLength(1);
  expect(world.accounts.sessions.size).toBe(1);
});
