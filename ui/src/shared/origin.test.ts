import { expect, test } from "vitest";
import { coreAddresses } from "./origin";

test.each([
  ["https://hub.example:8443", "https://hub.example:8443/api/v1", "wss://hub.example:8443/ws"],
  ["http://localhost:3000/", "http://localhost:3000/api/v1", "ws://localhost:3000/ws"],
  ["http://[::1]", "http://[::1]/api/v1", "ws://[::1]/ws"],
])("accepts %s", (origin, apiBase, webSocket) => {
  expect(coreAddresses(origin)).toEqual({ apiBase, webSocket });
});

test.each([
  "http://hub.example",
  "http://localhost.hub.example",
  "ftp://localhost",
  "https://hub.example/api",
  "https://hub.example/?a",
  "https://hub.example/#a",
  "https://user@hub.example",
  "https://:secret@hub.example",
])("refuses %s", (origin) => {
  expect(() => coreAddresses(origin)).toThrow("CORVELA_API_ORIGIN must be an HTTPS origin or a loopback HTTP origin");
});
