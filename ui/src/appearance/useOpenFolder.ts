import { useFrame } from "../frame/frame";
import { useLanguage } from "../i18n";
import { openFolder } from "./backgroundsFolder";

/** The action that shows the backgrounds folder in the file manager. */
export function useOpenFolder(): () => void {
  const { t } = useLanguage();
  const { toast } = useFrame();
  return () => openFolder().catch(() => toast(t("Folder could not be opened.")));
}
