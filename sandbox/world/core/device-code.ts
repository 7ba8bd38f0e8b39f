import { randomInt } from "node:crypto";

const CODE_LETTERS = "BCDFGHJKLMNPQRSTVWXZ23456789";
const LIFETIME_MS = 15 * 60_000;

export interface DeviceCode {
  userCode: string;
  verificationUri: string;
  expiresAt: number;
  interval: number;
}

/** A code that nobody has to enter: the stand-in approves it at the first poll. */
export function issueDeviceCode(): DeviceCode {
  return {
    userCode: Array.from({ length: 8 }, () => CODE_LETTERS[randomInt(CODE_LETTERS.length)]).join(""),
    verificationUri: "https://www.microsoft.com/link",
    expiresAt: Date.now() + LIFETIME_MS,
    interval: 5000,
  };
}
