import { Check, ChevronDown } from "lucide-preact";
import { useRef, useState } from "preact/hooks";
import { LANGUAGES, type LanguageCode, LanguageLabel, languageOf, useLanguage } from "../i18n";

interface Props {
  disabled: boolean;
  onChange(code: LanguageCode): void;
}

export function LanguagePanel(props: Props) {
  const { t } = useLanguage();
  return (
    <section class="panel settings-panel language-panel">
      <h2>{t("Language")}</h2>
      <div class="data-row">
        <span>{t("Interface language")}</span>
        <LanguagePicker {...props} />
      </div>
    </section>
  );
}

function LanguagePicker({ disabled, onChange }: Props) {
  const { t, language } = useLanguage();
  const [open, setOpen] = useState(false);
  const picker = useRef<HTMLDetailsElement>(null);
  const summary = useRef<HTMLElement>(null);

  function toggle(event: Event) {
    event.preventDefault();
    setOpen(!open && !disabled);
  }

  function close() {
    setOpen(false);
    summary.current?.focus();
  }

  function choose(code: LanguageCode) {
    close();
    if (code !== language) onChange(code);
  }

  function closeWhenLeft({ relatedTarget }: FocusEvent) {
    if (!picker.current?.contains(relatedTarget as Node | null)) setOpen(false);
  }

  // Safari gives a pressed button no focus: the picker would lose it, and close before the click arrives.
  const keepFocus = (event: Event) => event.preventDefault();

  return (
    <details
      class="language-picker"
      ref={picker}
      open={open}
      onFocusOut={closeWhenLeft}
      onKeyDown={({ key }) => open && key === "Escape" && close()}
    >
      {/* biome-ignore lint/a11y/noStaticElementInteractions: a summary is a button, to the keyboard too */}
      <summary
        ref={summary}
        aria-label={`${t("Choose language")}, ${languageOf(language).name}`}
        aria-disabled={disabled}
        onClick={toggle}
      >
        <span class="language-choice">
          <LanguageLabel code={language} />
          <ChevronDown size={16} />
        </span>
      </summary>
      {open && (
        <div class="language-menu">
          {LANGUAGES.map(({ code }) => (
            <button
              key={code}
              type="button"
              aria-pressed={code === language}
              onMouseDown={keepFocus}
              onClick={() => choose(code)}
            >
              <LanguageLabel code={code} />
              {code === language && <Check size={16} />}
            </button>
          ))}
        </div>
      )}
    </details>
  );
}
