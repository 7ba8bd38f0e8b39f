import { ImagePlus } from "lucide-preact";
import { takeChosenFile } from "../shared/pictures";
import { classes } from "../shared/text";
import { PICTURE_TYPES } from "./picture";
import "./pictureChooser.css";

interface PictureChooserProps {
  /** The chooser's name, shown beside the icon when `captioned`; else the chooser is the icon alone. */
  label: string;
  captioned?: boolean;
  disabled?: boolean;
  onPick(file: File): void;
}

export function PictureChooser({ label, captioned = false, disabled = false, onPick }: PictureChooserProps) {
  function pick(input: HTMLInputElement) {
    const file = takeChosenFile(input);
    if (file) onPick(file);
  }

  return (
    <label class={classes("board-control picture-chooser", disabled && "disabled")}>
      <ImagePlus size={16} />
      {captioned && <span>{label}</span>}
      <input
        type="file"
        aria-label={captioned ? undefined : label}
        accept={PICTURE_TYPES.join(",")}
        disabled={disabled}
        onChange={(event) => pick(event.currentTarget)}
      />
    </label>
  );
}
