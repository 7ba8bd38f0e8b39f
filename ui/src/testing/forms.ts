import { fireEvent, screen } from "@testing-library/preact";
import { advance } from "./clock";
import { user } from "./render";

export const field = (name: string) => screen.getByLabelText<HTMLInputElement>(name);

/** Replaces the text of the field of that name. */
export function fill(name: string, value: string) {
  fireEvent.input(field(name), { target: { value } });
}

/** Picks the option that reads `text`, in the list that offers it. */
export async function choose(text: string, within: Pick<typeof screen, "getByRole"> = screen) {
  const option = within.getByRole("option", { name: text });
  await user().selectOptions(option.parentElement as HTMLElement, option);
}

/** Picks a file of `size` bytes in the one file chooser, and gives the page the time to read it. */
export async function pickFile(name: string, type: string, size: number) {
  const chooser = document.querySelector("input[type=file]") as HTMLElement;
  await user().upload(chooser, new File([new Uint8Array(size)], name, { type }));
  await advance(10);
}

/** The texts of all elements that `selector` finds. */
export const texts = (selector: string) => [...document.querySelectorAll(selector)].map((node) => node.textContent);
