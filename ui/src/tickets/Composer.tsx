import { SubmitButton } from "../board/Board";
import { PictureChooser } from "../cases/PictureChooser";
import { MAX_PICTURE_BYTES, readDataUrl } from "../cases/picture";
import { TextArea } from "../components/fields";
import { useLanguage } from "../i18n";
import { errorText } from "../shared/text";

export interface Draft {
  text: string;
  file: { filename: string; attachment: string } | null;
}

export const EMPTY_DRAFT: Draft = { text: "", file: null };

interface ComposerProps {
  draft: Draft;
  /** False while something besides the message is still missing. */
  ready: boolean;
  onChange(change: Partial<Draft>): void;
  onError(text: string): void;
  onSend(): void;
}

export function Composer({ draft, ready, onChange, onError, onSend }: ComposerProps) {
  const { t } = useLanguage();

  async function attach(file: File) {
    if (file.size > MAX_PICTURE_BYTES) return onError("Maximum 1 MB");
    try {
      onChange({ file: { filename: file.name, attachment: await readDataUrl(file) } });
    } catch (failure) {
      onError(errorText(failure));
    }
  }

  return (
    <>
      <TextArea hint={t("Write a message…")} value={draft.text} onChange={(text) => onChange({ text })} />
      <div class="tk-controls">
        <PictureChooser label={t("Attach a picture (max. 1 MB)")} onPick={attach} />
        {draft.file && (
          <button type="button" onClick={() => onChange({ file: null })}>
            {draft.file.filename} ×
          </button>
        )}
        <SubmitButton disabled={!ready || !draft.text.trim()} onClick={onSend}>
          {t("Send")}
        </SubmitButton>
      </div>
    </>
  );
}
