const LOOPBACK_HOSTS = ["127.0.0.1", "localhost", "[::1]"];

/** The Core API's addresses. Throws for an origin that the hub token must not be sent to. */
export function coreAddresses(origin: string) {
  const url = new URL(origin);
  const secure = url.protocol === "https:";
  const loopback = url.protocol === "http:" && LOOPBACK_HOSTS.includes(url.hostname);
  const bare = !url.username && !url.password && url.pathname === "/" && !url.search && !url.hash;
  if (!(secure || loopback) || !bare) {
    throw new Error("CORVELA_API_ORIGIN must be an HTTPS origin or a loopback HTTP origin");
  }
  return { apiBase: `${url.origin}/api/v1`, webSocket: `${secure ? "wss:" : "ws:"}//${url.host}/ws` };
}
