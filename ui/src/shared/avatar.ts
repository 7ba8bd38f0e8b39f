import type { Api } from "./api";
import { pathSegment } from "./pathSegment";

/**
 * An object URL of the picture, which the caller must revoke; null when there is none, the request failed or
 * `signal` was aborted meanwhile.
 */
export async function fetchAvatar(api: Api, avatarId: string, signal?: AbortSignal): Promise<string | null> {
  try {
    const answer = await api.send(`/communication/avatar/${pathSegment(avatarId)}`, { timeoutMs: 7000, signal });
    if (!answer.ok || answer.contentType !== "image/jpeg" || signal?.aborted) return null;
    return URL.createObjectURL(new Blob([answer.bytes], { type: "image/jpeg" }));
  } catch {
    return null;
  }
}
