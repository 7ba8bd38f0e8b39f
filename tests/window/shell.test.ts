import { existsSync, mkdirSync, readdirSync, readFileSync, writeFileSync } from "node:fs";
import { join } from "node:path";
import { expect } from "vitest";
import { BUILD_FOLDER } from "../../sandbox/support/paths";
import { type App, KEYS, test, waitFor } from "./harness";
import { isListening } from "./harness/app";
import { freePort } from "./harness/webdriver";

const PAGE = "corvela://localhost/index.html";
const DEVICE_LOGIN = "https://www.microsoft.com/link";

/** Lays markup over the page. */
function show(app: App, html: string) {
  const sheet = `<div style="position: fixed; inset: 0; z-index: 9999; display: grid; background: white">${html}</div>`;
  return app.run("document.body.insertAdjacentHTML('beforeend', arguments[0]);", sheet);
}

test("the product opens its window as configured, listens for no driver, and ends when it is closed", async ({
  desk,
}) => {
  const [driver, inspector] = [await freePort(), await freePort()];
  const hub = desk.launch(join(BUILD_FOLDER, "corvela-hub"), [], {
    WEBKIT_INSPECTOR_SERVER: `127.0.0.1:${driver}`,
    WEBKIT_INSPECTOR_HTTP_SERVER: `127.0.0.1:${inspector}`,
  });

  const window = await hub.window();
  expect(await window.property("_NET_WM_NAME")).toContain('"Corvela Hub"');
  expect(await window.size()).toEqual({ width: 1280, height: 900 });
  const hints = await window.property("WM_NORMAL_HINTS");
  expect(hints).toContain("minimum size: 780 by 650");
  expect(hints).not.toContain("maximum size");
  expect(await window.property("_NET_WM_ICON")).toContain("(32 x 32)");
  expect([await isListening(driver), await isListening(inspector)]).toEqual([false, false]);

  await hub.close();
});

test("the embedded page is answered, and refused what its capability does not grant", async ({ app, home, desk }) => {
  expect(await app.run("return [location.href, isSecureContext];")).toEqual([PAGE, true]);
  await app.byRole("button", "Settings").click();
  await app.find(".data-row", home.dataRoot).appears(); // the page knows it only from its own `runtime_status`

  await app.invoke("runtime_save_ram", { ramMb: 2048 });
  const settings = { path: "corvela-runtime/settings.json", base: "appData" };
  await expect(app.invoke("shell.read_file", settings)).rejects.toMatch(/not allowed: .*settings\.json/);
  await expect(app.invoke("shell.remove", settings)).rejects.toContain("shell.remove");
  const unwritable = "const a = {}; a.a = a; return corvela.invoke('runtime_status', a).catch((e) => typeof e);";
  expect(await app.run(unwritable)).toBe("string");
  expect(desk.opened()).toEqual([]);
});

test("the page follows the window down to its smallest size", async ({ app }) => {
  await app.find(".play-button").appears();
  await app.resize(780, 650);
  expect(await app.run("return document.documentElement.scrollWidth;")).toBeLessThanOrEqual(780);
  await app.screenshot("smallest-window");
});

test("a frame has no bridge and cannot forge a message", async ({ app, home }) => {
  const forger = `<script>
    const call = JSON.stringify({ command: "runtime_prepare" });
    const post = (message) => webkit.messageHandlers.corvela.postMessage(message);
    Promise.all([post(call), post({})]).then((answers) => parent.postMessage([typeof corvela, ...answers], "*"));
  </script>`;
  const [bridge, ...answers] = await app.run<string[]>(
    `const frame = document.body.appendChild(document.createElement("iframe"));
     const told = new Promise((resolve) => addEventListener("message", ({ data }) => resolve(data)));
     frame.contentDocument.write(arguments[0]);
     return told;`,
    forger,
  );

  expect(bridge).toBe("undefined");
  expect(answers.map((answer) => JSON.parse(answer))).toEqual([
    { error: "The call `runtime_prepare` is not allowed from here" },
    { error: expect.stringContaining("not allowed") },
  ]);
  expect(existsSync(join(home.dataRoot, "game"))).toBe(false);
});

test("the window stays on its page, and hands only a device-login link to the browser", async ({
  app,
  world,
  desk,
}) => {
  const elsewhere = `${world.coreApiOrigin}/elsewhere`;
  const strays = [
    `href="${elsewhere}"`,
    `href="${elsewhere}" target="_blank"`,
    `href="corvela://localhost.example/"`,
    `href="data:text/html,elsewhere"`,
    `href="${DEVICE_LOGIN}"`,
    `href="${DEVICE_LOGIN}" target="_blank" onclick="event.preventDefault()"`,
  ];
  await show(app, strays.map((attributes) => `<a class="stray" ${attributes}>stray</a>`).join(""));
  for (const index of strays.keys()) await app.find("a.stray").nth(index).click();
  await app.run("open(arguments[0]); location.href = arguments[0];", elsewhere);

  await show(app, `<a href="${DEVICE_LOGIN}" target="_blank"><b>To the browser</b></a>`);
  await app.byText("To the browser").click();
  await expect.poll(() => desk.opened(), { timeout: 30_000 }).toEqual([DEVICE_LOGIN]);
  expect(await app.find("a.stray").count()).toBe(strays.length);
  expect(await app.session().send("GET", "/window/handles")).toHaveLength(1);
});

test("only a real click saves an attachment, and never over a file", async ({ app, desk }) => {
  mkdirSync(desk.downloads);
  writeFileSync(join(desk.downloads, "note.txt"), "mine");
  await show(
    app,
    `<a download="../note.txt" href="data:text/plain;base64,${btoa("theirs")}">Attachment</a>
     <a download="broken.txt" href="data:;base64,*">Broken</a>
     <a download="scripted.txt" href="data:,scripted" class="scripted"></a>
     <a download="page.html" href="/index.html" class="scripted"></a>`,
  );

  await app.run("for (const link of document.querySelectorAll('a.scripted')) link.click(), link.cloneNode().click();");
  const invoked = app.invoke("save_attachment", { name: "invoked.txt", address: "data:,invoked" });
  await expect(invoked).rejects.toContain("Unknown command");
  // This dialog would open after the click has ended, and the driver never answers a script that it sends just then.
  await app.run("window.alert = (text) => { window.alerted = text; };");
  await app.byRole("link", "Broken").click();
  expect(await app.until("return window.alerted;")).toBe("The attachment is damaged");

  await app.byRole("link", "Attachment").click();
  const saved = join(desk.downloads, "note (1).txt");
  await waitFor("the attachment", () => existsSync(saved) && readFileSync(saved, "utf8") === "theirs");
  expect(readdirSync(desk.downloads).sort()).toEqual(["note (1).txt", "note.txt"]);
  expect(readFileSync(join(desk.downloads, "note.txt"), "utf8")).toBe("mine");
});

test("a click can copy to the clipboard", async ({ app }) => {
  await show(
    app,
    `<button onclick="window.copied = navigator.clipboard.writeText('ABCD-1234')">Copy it</button><input>`,
  );
  await app.byRole("button", "Copy it").click();
  await app.run("await copied;");
  const field = app.find("input").nth(-1);
  await field.type(`${KEYS.control}v`);
  await expect.poll(() => field.property("value"), { timeout: 30_000 }).toBe("ABCD-1234");
});

test("what the page stores just before the window closes is there at the next start", async ({ app }) => {
  await app.run("localStorage.setItem('last-words', 'žluťoučký kůň');");
  await app.restart();
  expect(await app.run("return localStorage.getItem('last-words');")).toBe("žluťoučký kůň");
});
