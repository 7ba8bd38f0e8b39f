import { fireEvent, screen } from "@testing-library/preact";
import { vi } from "vitest";
import { advance } from "./clock";
import { user } from "./render";

export const field = (name: string) => screen.getByLabelText<HTMLInputElement>(name);

/** Replaces the text of the field of that name. */
export function fill(name: string, value: string) {
  fireEvent.input(field(name), { target: { value } });
}

/** Picks the option that reads `text`, in the list that offers it. */
export async function choose(text: string) {
  const option = screen.getByRole("option", { name: text });
  await user().selectOptions(option.parentElement as HTMLElement, option);
}

/** The test DOM's own reader finishes on the real clock, which no test can wait for. */
class InstantReader {
  result = "";
  onload = () => {};

  async readAsDataURL(file: File) {
    this.result = `data:${file.type};base64,${Buffer.from(await file.arrayBuffer()).toString("base64")}`;
    this.onload();
  }
}

/** Picks a file of `size` bytes in the one file chooser, and lets the page read it. */
export async function pickFile(name: string, type: string, size: number) {
  vi.stubGlobal("FileReader", InstantReader);
  const chooser = document.querySelector("input[type=file]") as HTMLElement;
  await user().upload(chooser, new File([new Uint8Array(size)], name, { type }));
  await advance();
}

/** The texts of all elements that `selector` finds. */
export const texts = (selector: string) => [...document.querySelectorAll(selector)].map((node) => node.textContent);
