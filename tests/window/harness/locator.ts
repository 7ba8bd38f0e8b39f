import { waitFor } from "../../../sandbox/support/wait";
import { type Session, WebDriverError } from "./webdriver";

export const KEYS = { enter: "\uE007", escape: "\uE00C", tab: "\uE004", backspace: "\uE003", control: "\uE009" };

const ELEMENT = "element-6066-11e4-a52e-4f735466cecf";
const SELECT_ALL = `${KEYS.control}a`;
/** The page redrew or was still moving; the same request may well succeed in a moment. */
const PASSING = ["stale element reference", "element click intercepted", "element not interactable"];
const PATIENCE = { limitMs: 30_000 };

const ROLES: Record<string, string> = {
  button: "button, summary",
  link: "a[href]",
  heading: "h1, h2, h3, h4, h5, h6",
  textbox: "textarea, input:not([type=checkbox], [type=radio], [type=range], [type=file])",
  checkbox: "input[type=checkbox]",
  combobox: "select",
  slider: "input[type=range]",
  img: "img",
};

type Text = string | RegExp;
type Reference = Record<typeof ELEMENT, string>;

interface Step {
  css: string;
  pattern?: { source: string; flags: string };
  /** Only the innermost of the elements that hold the text. */
  innermost?: boolean;
  index?: number;
}

/** Runs in the page. A file input counts as shown, since pages hide it behind a button of their own. */
const SEARCH = `
  const shown = (element) => element.getClientRects().length > 0 || element.matches("input[type=file], option");
  const names = (element) => [
    element.textContent,
    ...["aria-label", "placeholder", "title", "alt"].map((name) => element.getAttribute(name) ?? ""),
    ...Array.from(element.labels ?? [], (label) => label.textContent),
  ].map((name) => name.replace(/\\s+/g, " ").trim());
  let found = [document];
  for (const { css, pattern, innermost, index } of arguments[0]) {
    const wanted = pattern && new RegExp(pattern.source, pattern.flags);
    const all = [...new Set(found.flatMap((parent) => [...parent.querySelectorAll(css)]))]
      .filter((element) => shown(element) && (!wanted || names(element).some((name) => wanted.test(name))));
    found = innermost ? all.filter((outer) => !all.some((inner) => inner !== outer && outer.contains(inner))) : all;
    if (index !== undefined) found = found.slice(index).slice(0, 1);
  }
  return found;`;

/** The driver aims first and clicks later. A click that the page has moved away from is swallowed, and noted. */
const WATCH_FOR_MISS = `
  window.clickMissed = false;
  window.onceClicked = (event) => {
    window.clickMissed = !event.composedPath().includes(arguments[0]);
    if (!window.clickMissed) return;
    event.preventDefault();
    event.stopImmediatePropagation();
  };
  addEventListener("click", window.onceClicked, { capture: true, once: true });`;
const END_WATCH = `removeEventListener("click", window.onceClicked, true); return window.clickMissed;`;

function patternOf(text: Text | undefined): Step["pattern"] {
  if (typeof text === "string") return { source: text.replace(/[\\^$.*+?()[\]{}|]/g, "\\$&"), flags: "" };
  return text && { source: text.source, flags: text.flags };
}

/**
 * Something to search in: the page, or an element of it. Only what is shown is found. A text is looked for in an
 * element's content, label, placeholder, title and alt; a string need only be part of one.
 */
export abstract class Searchable {
  protected abstract session(): Session;
  protected readonly steps: Step[] = [];

  find(css: string, text?: Text): Locator {
    return this.#narrow({ css, pattern: patternOf(text) });
  }

  byText(text: Text): Locator {
    return this.#narrow({ css: "*", pattern: patternOf(text), innermost: true });
  }

  byRole(role: string, name?: Text): Locator {
    return this.find([`[role=${role}]`, ROLES[role]].filter(Boolean).join(", "), name);
  }

  #narrow(step: Step): Locator {
    return new Locator(() => this.session(), [...this.steps, step]);
  }
}

/** A way to an element, followed anew for every use. A use waits for the element, and takes the first of several. */
export class Locator extends Searchable {
  constructor(
    protected readonly session: () => Session,
    protected override readonly steps: Step[],
  ) {
    super();
  }

  /** Counts from the end when negative. */
  nth(index: number): Locator {
    const steps = this.steps.map((step, at) => (at === this.steps.length - 1 ? { ...step, index } : step));
    return new Locator(this.session, steps);
  }

  /** Does not wait. */
  async count(): Promise<number> {
    return (await this.#all()).length;
  }

  async appears(): Promise<void> {
    await this.#use(async () => {});
  }

  async disappears(): Promise<void> {
    await waitFor(`${this} to disappear`, async () => (await this.count()) === 0, PATIENCE);
  }

  text(): Promise<string> {
    return this.property("textContent");
  }

  property<T = string>(name: string): Promise<T> {
    return this.#use((element) => this.#script("return arguments[0][arguments[1]];", element, name));
  }

  /** A real click, once the element is enabled and nothing covers it. */
  click(): Promise<void> {
    return this.#act(async (element) => {
      await this.#script(WATCH_FOR_MISS, element);
      let missed: boolean;
      try {
        await this.#send(element, "click");
      } finally {
        // A page that cannot be asked has opened a dialog or gone, so the click has had its effect.
        missed = await this.#script<boolean>(END_WATCH).catch(() => false);
      }
      if (missed) throw new WebDriverError("element click intercepted", "it moved");
    });
  }

  /** Real key presses, after what is there already. See `KEYS`. */
  type(text: string): Promise<void> {
    return this.#act((element) => this.#send(element, "value", { text }));
  }

  /** Types over what is there. */
  async fill(text: string): Promise<void> {
    await this.type(SELECT_ALL);
    await this.type(KEYS.backspace + text);
  }

  /** Chooses a file for a file input. */
  upload(path: string): Promise<void> {
    return this.type(path);
  }

  override toString(): string {
    return this.steps.map(({ css, pattern }) => (pattern ? `${css} /${pattern.source}/` : css)).join(" > ");
  }

  #script<T>(script: string, ...args: unknown[]): Promise<T> {
    return this.session().send("POST", "/execute/sync", { script, args });
  }

  #all(): Promise<Reference[]> {
    return this.#script(SEARCH, this.steps);
  }

  #send(element: Reference, action: string, body?: object): Promise<void> {
    return this.session().send("POST", `/element/${element[ELEMENT]}/${action}`, body);
  }

  #act(action: (element: Reference) => Promise<void>): Promise<void> {
    return this.#use(async (element) => {
      if (await this.#script("return arguments[0].matches(':disabled');", element))
        throw new WebDriverError("element not interactable", "it is disabled");
      // The driver scrolls only to what is outside the window, not to what a scrolling box inside it hides.
      await this.#script("arguments[0].scrollIntoView({ block: 'nearest' });", element);
      await action(element);
    });
  }

  async #use<T>(use: (element: Reference) => Promise<T>): Promise<T> {
    let hindrance = "it is not there";
    const attempt = async () => {
      try {
        const [element] = await this.#all();
        return element && { value: await use(element) };
      } catch (error) {
        if (!(error instanceof WebDriverError && PASSING.includes(error.code))) throw error;
        hindrance = error.message;
      }
    };
    try {
      return (await waitFor(`${this}`, attempt, PATIENCE)).value;
    } catch (error) {
      const page = await this.#script("return document.body.innerText;").catch(() => "");
      throw new Error(`${(error as Error).message} (${hindrance})\nThe page says:\n${page}`);
    }
  }
}
