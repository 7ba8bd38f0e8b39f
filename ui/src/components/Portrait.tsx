import { initial, NO_VALUE } from "../shared/text";

/** What an avatar box shows in place of a photo. */
export function portraitInitial(name: string): string {
  return initial(name) || NO_VALUE;
}

/** What fills an avatar box: the player's photo, else the initial. */
export function Portrait({ picture, name }: { picture: string; name: string }) {
  return picture ? <img src={picture} alt="" /> : <span aria-hidden="true">{portraitInitial(name)}</span>;
}
