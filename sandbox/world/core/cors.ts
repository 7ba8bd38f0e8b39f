import type { Reply, Request } from "../http/message";

const PAGE_ORIGIN = "corvela://localhost";
/** The page as a development server shows it in an ordinary browser. */
const LOOPBACK_ORIGIN = /^http:\/\/(localhost|127\.0\.0\.1|\[::1\])(:\d+)?$/;

export const PREFLIGHT: Reply = {
  status: 204,
  headers: {
    "access-control-allow-methods": "GET, POST, PUT, PATCH, DELETE",
    "access-control-allow-headers": "authorization, content-type, cache-control, pragma",
    "access-control-max-age": 600,
  },
};

export function withCors({ headers: { origin = "" } }: Request, reply: Reply): Reply {
  if (origin !== PAGE_ORIGIN && !LOOPBACK_ORIGIN.test(origin)) return reply;
  return { ...reply, headers: { ...reply.headers, "access-control-allow-origin": origin, vary: "origin" } };
}
