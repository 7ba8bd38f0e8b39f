import { HttpError, type Reply, type Request } from "./message";

type ParamNames<Pattern extends string> = Pattern extends `${string}:${infer Rest}`
  ? Rest extends `${infer Name}/${infer Tail}`
    ? Name | ParamNames<Tail>
    : Rest
  : never;

export type Params<Pattern extends string> = Record<ParamNames<Pattern>, string>;

/** A handler that answers `undefined` passes the request on to the next route that matches. */
export type Handler<Pattern extends string = string> = (
  request: Request,
  params: Params<Pattern>,
) => Reply | undefined | Promise<Reply | undefined>;

interface Route {
  method: string;
  pattern: RegExp;
  handler: (request: Request, params: Record<string, string>) => ReturnType<Handler>;
}

/** Routes by method and path. In a pattern such as "/news/:id", a parameter is one decoded segment. */
export class Router {
  readonly #routes: Route[];
  readonly #prefix: string;

  constructor(prefix = "", routes: Route[] = []) {
    this.#prefix = prefix;
    this.#routes = routes;
  }

  /** A view of this router whose patterns all begin with `prefix`. */
  under(prefix: string): Router {
    return new Router(this.#prefix + prefix, this.#routes);
  }

  on<Pattern extends string>(method: string, pattern: Pattern, handler: Handler<Pattern>): void {
    this.#routes.push({ method, pattern: compile(this.#prefix + pattern), handler: handler as Route["handler"] });
  }

  get<Pattern extends string>(pattern: Pattern, handler: Handler<Pattern>): void {
    this.on("GET", pattern, handler);
  }

  post<Pattern extends string>(pattern: Pattern, handler: Handler<Pattern>): void {
    this.on("POST", pattern, handler);
  }

  async answer(request: Request): Promise<Reply> {
    for (const { method, pattern, handler } of this.#routes) {
      const match = method === request.method ? pattern.exec(request.path) : null;
      const reply = match && (await handler(request, decodeParams(match.groups ?? {})));
      if (reply) return reply;
    }
    throw new HttpError(404, "Not found.");
  }
}

function compile(pattern: string): RegExp {
  const literal = pattern.replace(/[.+]/g, "\\$&");
  return new RegExp(`^${literal.replace(/:(\w+)/g, "(?<$1>[^/]+)")}$`);
}

function decodeParams(raw: Record<string, string>): Record<string, string> {
  try {
    return Object.fromEntries(Object.entries(raw).map(([name, value]) => [name, decodeURIComponent(value)]));
  } catch {
    throw new HttpError(400, "Malformed path.");
  }
}
