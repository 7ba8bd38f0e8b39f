import { HttpError, json, jsonBody } from "../../http/message";
import type { Handler } from "../../http/router";
import type { Accounts } from "../accounts";

export type Fields = Record<string, unknown>;

/** A route for the signed-in player whose JSON body names one of `handlers` in its `action`. */
export function actions(accounts: Accounts, handlers: Record<string, (body: Fields) => unknown>): Handler {
  return (request) => {
    accounts.authenticate(request);
    const body = jsonBody(request);
    const handler = Object.entries(handlers).find(([name]) => name === body.action)?.[1];
    if (!handler) throw new HttpError(400, "Unknown action.");
    return json(handler(body) ?? {});
  };
}

export function optionalText(body: Fields, key: string): string {
  const value = body[key] ?? "";
  if (typeof value !== "string") throw new HttpError(400, `"${key}" must be a text.`);
  return value;
}

export function requiredText(body: Fields, key: string): string {
  const value = optionalText(body, key);
  if (!value.trim()) throw new HttpError(400, `"${key}" is required.`);
  return value;
}

export function withId<Item extends { id: string }>(items: Item[], id: unknown): Item {
  const item = items.find((candidate) => candidate.id === id);
  if (!item) throw new HttpError(404, "Not found.");
  return item;
}
