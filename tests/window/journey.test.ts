import { writeFileSync } from "node:fs";
import { join } from "node:path";
import { expect } from "vitest";
import { type App, fault, GAME_IS_RUNNING, HOSTS, KEYS, test } from "./harness";

/** Writes a PNG of three squares side by side: red, green and blue. */
async function writePicture(app: App, path: string) {
  const dataUrl = await app.run<string>(`
    const canvas = Object.assign(document.createElement("canvas"), { width: 300, height: 100 });
    const context = canvas.getContext("2d");
    ["#f00", "#0f0", "#00f"].forEach((colour, index) => {
      context.fillStyle = colour;
      context.fillRect(index * 100, 0, 100, 100);
    });
    return canvas.toDataURL();`);
  writeFileSync(path, dataUrl.slice(dataUrl.indexOf(",") + 1), "base64");
}

async function chooseFromAccountMenu(app: App, entry: string) {
  await app.find(".account").click();
  await app.find(".dropdown button", entry).click();
}

async function signIn(app: App) {
  await app.byRole("button", "Sign in with Microsoft").click();
  await app.byRole("button", "Open Microsoft sign-in").click();
  await app.byText("Beyond the known world").appears();
  expect(app.desk.opened()).toEqual(["https://www.microsoft.com/link"]);
}

async function play(app: App) {
  const assets = app.world.traffic.misbehave({ host: HOSTS.assets }, fault.hold());
  await app.find(".play-button", "Play").click();
  await assets.reached;
  await app.find(".play-button", "Installing…").appears();
  await app.find(".install-progress", /\d+\/\d+/).appears();
  assets.end();
  await app.find(".play-button", "Minecraft is running").appears();
}

async function chooseRussianWithTheKeyboard(app: App) {
  const fourthEntry = KEYS.enter + KEYS.tab.repeat(4) + KEYS.enter;
  await app.byRole("button", "Settings").click();
  await app.find(".language-picker summary[aria-disabled=false]").type(fourthEntry);
  await app.byRole("heading", "Настройки").appears();
  expect(app.world.preferences.language).toBe("ru-RU");
}

async function uploadPhoto(app: App) {
  const photo = join(app.desk.home.path, "photo.png");
  await writePicture(app, photo);
  await chooseFromAccountMenu(app, "Мой профиль");
  await app.find(".camera-button input").upload(photo);

  const shown = await app.until(`
    const photo = document.querySelector(".avatar img");
    if (!photo?.naturalWidth) return null;
    const context = document.createElement("canvas").getContext("2d");
    context.drawImage(photo, 0, 0);
    const colourAt = (x) => [...context.getImageData(x, 48, 1, 1).data].map((part) => Math.round(part / 255));
    return { size: [photo.naturalWidth, photo.naturalHeight], edges: [colourAt(4), colourAt(91)] };`);
  const green = [0, 1, 0, 1];
  expect(shown).toEqual({ size: [96, 96], edges: [green, green] });
}

async function pickUpBackground(app: App) {
  const folder = join(app.desk.home.appData, "backgrounds");
  await app.byRole("button", "Настройки").click();
  await app.find(".background-preview ~ .button-row .primary-button").click();
  await expect.poll(() => app.desk.opened(), { timeout: 30_000 }).toContain(folder);

  await writePicture(app, join(folder, "valley.png"));
  writeFileSync(join(folder, "._valley.png"), "left behind by Finder");
  await app.find(".data-row", "valley.png").appears();
}

async function stopGame(app: App) {
  await app.find(".diagnostics summary").click();
  await app.find(".runtime-probe-output", GAME_IS_RUNNING).appears();
  await app.find(".diagnostics button", "Minecraft").click();
  await app.byText("Session stopped").appears();
}

test("from the first sign-in to the sign-out", async ({ open, keyring, world }) => {
  const app = await open({ signedIn: false });
  await signIn(app);
  await play(app);
  await chooseRussianWithTheKeyboard(app);
  await uploadPhoto(app);
  await pickUpBackground(app);
  await stopGame(app);

  await app.restart();
  await app.find(".play-button:enabled", "Играть").appears();
  await app.find(".avatar img").appears();
  await app.until(`return getComputedStyle(document.querySelector(".application")).backgroundImage.includes("blob:");`);

  const token = String(await keyring.read());
  expect(world.accounts.find(token)).toBeDefined();
  await chooseFromAccountMenu(app, "Выйти");
  await app.find(".microsoft-sign-in").appears();
  expect(await keyring.read()).toBeNull();
  expect(world.accounts.find(token)).toBeUndefined();
});
