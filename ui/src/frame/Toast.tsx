import { Check, X } from "lucide-preact";
import { useEffect, useState } from "preact/hooks";
import { useLanguage } from "../i18n";

const SHOWN_MS = 4500;

export function useToast() {
  // An object, so that the same text shown twice starts the timer again.
  const [toast, setToast] = useState<{ text: string } | null>(null);
  const dismiss = () => setToast(null);

  useEffect(() => {
    if (!toast) return;
    const timer = setTimeout(dismiss, SHOWN_MS);
    return () => clearTimeout(timer);
  }, [toast]);

  return { text: toast?.text ?? "", show: (text: string) => setToast({ text }), dismiss };
}

export function Toast({ text, onClose }: { text: string; onClose(): void }) {
  const { t } = useLanguage();
  if (!text) return null;
  return (
    <div class="toast" role="status">
      <Check size={17} />
      <span>{text}</span>
      <button type="button" aria-label={t("Close")} onClick={onClose}>
        <X size={16} />
      </button>
    </div>
  );
}
