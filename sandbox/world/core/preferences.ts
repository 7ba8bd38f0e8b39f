import { randomUUID } from "node:crypto";
import { bytes, HttpError, json, jsonBody } from "../http/message";
import type { Router } from "../http/router";
import type { Accounts } from "./accounts";

const LANGUAGES = ["en-GB", "cs-CZ", "sk-SK", "ru-RU", "uk-UA", "ja-JP"];
const JPEG_START = Buffer.from([0xff, 0xd8, 0xff]);

export interface Preferences {
  language: string;
  /** Empty until a photo is uploaded. */
  avatarId: string;
}

/** `avatars` holds every JPEG that can be fetched, by its id: the player's own and those of other authors. */
export function servePreferences(api: Router, accounts: Accounts) {
  const preferences: Preferences = { language: "en-GB", avatarId: "" };
  const avatars = new Map<string, Buffer>();

  function saveLanguage(language: string) {
    if (!LANGUAGES.includes(language)) throw new HttpError(400, "Unknown language.");
    preferences.language = language;
  }

  function saveAvatar(base64: string) {
    const picture = Buffer.from(base64, "base64");
    if (!picture.subarray(0, JPEG_START.length).equals(JPEG_START)) throw new HttpError(400, "The photo is no JPEG.");
    preferences.avatarId = randomUUID();
    avatars.set(preferences.avatarId, picture);
  }

  api.get("/player/preferences", (request) => {
    accounts.authenticate(request);
    return json(preferences);
  });

  api.on("PUT", "/player/preferences", (request) => {
    accounts.authenticate(request);
    const { language, avatar } = jsonBody(request);
    if (language !== undefined) saveLanguage(String(language));
    if (avatar !== undefined) saveAvatar(String(avatar));
    return json(preferences);
  });

  api.get("/communication/avatar/:id", (request, { id }) => {
    accounts.authenticate(request);
    const picture = avatars.get(id);
    if (!picture) throw new HttpError(404, "No such picture.");
    return bytes(picture, "image/jpeg");
  });

  return { preferences, avatars };
}
