import { initial, NO_VALUE } from "../shared/text";

/** What fills an avatar box: the player's photo, else the initial. */
export function Portrait({ picture, name }: { picture: string; name: string }) {
  return picture ? <img src={picture} alt="" /> : <span aria-hidden="true">{initial(name) || NO_VALUE}</span>;
}
