import { ImagePlus } from "lucide-preact";
import { useLanguage } from "../i18n";
import { takeChosenFile } from "../shared/pictures";
import { classes } from "../shared/text";
import { PICTURE_TYPES } from "./picture";
import "./pictureChooser.css";

export function PictureChooser({ disabled = false, onPick }: { disabled?: boolean; onPick(file: File): void }) {
  const { t } = useLanguage();

  function pick(input: HTMLInputElement) {
    const file = takeChosenFile(input);
    if (file) onPick(file);
  }

  return (
    <label class={classes("board-control picture-chooser", disabled && "disabled")}>
      <ImagePlus size={16} />
      {t("Screenshot (max. 1 MB)")}
      <input
        type="file"
        accept={PICTURE_TYPES.join(",")}
        disabled={disabled}
        onChange={(event) => pick(event.currentTarget)}
      />
    </label>
  );
}
