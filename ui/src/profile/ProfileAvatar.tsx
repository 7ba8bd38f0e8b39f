import { Camera } from "lucide-preact";
import { Portrait } from "../components/Portrait";
import { useFrame } from "../frame/frame";
import { type TextKey, useLanguage } from "../i18n";
import type { Preferences } from "../player/usePreferences";
import { takeChosenFile } from "../shared/pictures";

const MAX_PHOTO_BYTES = 5 * 1024 * 1024;

export function ProfileAvatar({ name, preferences }: { name: string; preferences: Preferences }) {
  const { t } = useLanguage();
  const { toast } = useFrame();

  async function upload(file: File): Promise<TextKey> {
    if (file.size > MAX_PHOTO_BYTES) return "Profile photos are limited to 5 MB.";
    try {
      await preferences.saveAvatar(file);
      return "Profile photo saved";
    } catch {
      return "Profile photo could not be saved.";
    }
  }

  async function takeFile(input: HTMLInputElement) {
    const file = takeChosenFile(input);
    if (file) toast(t(await upload(file)));
  }

  return (
    <div class="profile-avatar">
      <Portrait picture={preferences.avatar} name={name} />
      <label class="camera-button">
        <Camera size={17} />
        <input
          type="file"
          accept="image/png,image/jpeg,image/webp"
          aria-label={t("Upload profile photo")}
          disabled={!preferences.ready || preferences.saving}
          onChange={(event) => takeFile(event.currentTarget)}
        />
      </label>
    </div>
  );
}
