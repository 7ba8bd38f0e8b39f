import { ImagePlus } from "lucide-preact";
import { takeChosenFile } from "../shared/pictures";
import { classes } from "../shared/text";
import { PICTURE_TYPES } from "./picture";
import "./pictureChooser.css";

interface PictureChooserProps {
  /** Shown beside the icon; without one the chooser is the icon alone. */
  caption?: string;
  disabled?: boolean;
  onPick(file: File): void;
}

export function PictureChooser({ caption, disabled = false, onPick }: PictureChooserProps) {
  function pick(input: HTMLInputElement) {
    const file = takeChosenFile(input);
    if (file) onPick(file);
  }

  return (
    <label class={classes("board-control picture-chooser", disabled && "disabled")}>
      <ImagePlus size={16} />
      {caption && <span>{caption}</span>}
      <input
        type="file"
        accept={PICTURE_TYPES.join(",")}
        disabled={disabled}
        onChange={(event) => pick(event.currentTarget)}
      />
    </label>
  );
}
