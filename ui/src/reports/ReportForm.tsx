import { useState } from "preact/hooks";
import { SubmitButton } from "../board/Board";
import { PictureChooser } from "../cases/PictureChooser";
import { MAX_PICTURE_BYTES, PICTURE_TYPES, readDataUrl } from "../cases/picture";
import { Choice, TextArea, TextInput } from "../components/fields";
import { useLanguage } from "../i18n";
import { errorText } from "../shared/text";
import { CATEGORIES, type Draft } from "./report";

interface ReportFormProps {
  draft: Draft;
  onChange(change: Partial<Draft>): void;
  onError(text: string): void;
  onSubmit(): void;
}

export function ReportForm({ draft, onChange, onError, onSubmit }: ReportFormProps) {
  const { t } = useLanguage();
  const [reading, setReading] = useState(false);

  async function attach(file: File) {
    if (file.size > MAX_PICTURE_BYTES || !PICTURE_TYPES.includes(file.type)) return onError("Invalid image / max 1 MB");
    setReading(true);
    try {
      onChange({ attachment: await readDataUrl(file) });
      onError("");
    } catch (failure) {
      onError(errorText(failure));
    }
    setReading(false);
  }

  return (
    <>
      <h2>{t("Report a player")}</h2>
      <TextInput
        hint={t("Reported player")}
        maxLength={64}
        value={draft.target}
        onChange={(target) => onChange({ target })}
      />
      <Choice
        name={t("Category")}
        options={CATEGORIES.map((category) => [category, t(category)])}
        value={draft.category}
        onChange={(category) => onChange({ category })}
      />
      <TextArea
        hint={t("Describe incident")}
        maxLength={4000}
        value={draft.text}
        onChange={(text) => onChange({ text })}
      />
      <PictureChooser label={t("Screenshot (max. 1 MB)")} captioned disabled={reading} onPick={attach} />
      {draft.attachment && <img class="rp-image" src={draft.attachment} alt="Evidence" />}
      <SubmitButton disabled={reading || !draft.target.trim() || !draft.text.trim()} onClick={onSubmit}>
        {t("Submit report")}
      </SubmitButton>
    </>
  );
}
