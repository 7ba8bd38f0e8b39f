import type { Fault } from "./faults";
import type { Reply, Request } from "./message";

/**
 * Picks requests. A string is the exact path or, if it begins with "https://", a whole address. A pattern is searched
 * for in host and path together, as in "cdn.modrinth.com/data/...".
 */
export type Match = string | RegExp | { host?: string; method?: string; path?: string | RegExp };

export interface Misbehaviour {
  /** Settles when the first request has run into it. */
  readonly reached: Promise<void>;
  /** Lets held requests go on, and makes the route honest again. */
  end(): void;
}

interface Rule {
  match: Match;
  fault: Fault;
  remaining: number;
  reached: Signal;
  ended: Signal;
}

/** Everything that reaches the world, on any host, passes here: it is recorded, and may be made to go wrong. */
export class Traffic {
  #requests: Request[] = [];
  #connections = new Map<string, number>();
  #rules: Rule[] = [];

  /** The requests so far, oldest first, without the browser's preflights. */
  requests(match: Match = {}): Request[] {
    return this.#requests.filter((request) => matches(match, request));
  }

  /** How many TLS connections were opened to `host`. */
  connections(host: string): number {
    return this.#connections.get(host) ?? 0;
  }

  /** Starts the record of requests and connections afresh. */
  forget(): void {
    this.#requests = [];
    this.#connections.clear();
  }

  /** Makes the matching requests go wrong: `times` of them, or all until ended. The newest rule wins. */
  misbehave(match: Match, fault: Fault, times = Number.POSITIVE_INFINITY): Misbehaviour {
    const rule: Rule = { match, fault, remaining: times, reached: signal(), ended: signal() };
    this.#rules.unshift(rule);
    return {
      reached: rule.reached.promise,
      end() {
        rule.remaining = 0;
        rule.ended.fire();
      },
    };
  }

  noteConnection(host: string): void {
    this.#connections.set(host, this.connections(host) + 1);
  }

  async pass(request: Request, honest: () => Promise<Reply>): Promise<Reply> {
    this.#requests.push(request);
    const rule = this.#rules.find(({ match, remaining }) => remaining > 0 && matches(match, request));
    if (!rule) return honest();
    rule.remaining -= 1;
    rule.reached.fire();
    return rule.fault({ request, honest, ended: rule.ended.promise });
  }
}

function matches(match: Match, { host, method, path }: Request): boolean {
  if (typeof match === "string") return match === path || match.split("?")[0] === `https://${host}${path}`;
  if (match instanceof RegExp) return match.test(host + path);
  const pathFits = match.path instanceof RegExp ? match.path.test(path) : (match.path ?? path) === path;
  return pathFits && (match.host ?? host) === host && (match.method ?? method) === method;
}

interface Signal {
  promise: Promise<void>;
  fire(): void;
}

function signal(): Signal {
  let fire = () => {};
  const promise = new Promise<void>((resolve) => {
    fire = resolve;
  });
  return { promise, fire };
}
