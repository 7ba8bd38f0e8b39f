import { expect, test } from "vitest";
import { formatDate } from "./dates";
import { excerpt, initial } from "./text";

test("characters outside the basic plane stay whole", () => {
  expect(initial("𐐨bc")).toBe("𐐀");
  expect(excerpt("ab🌋", 3)).toBe("ab🌋");
  expect(excerpt("ab🌋c", 3)).toBe("ab🌋…");
});

test.each([null, "soon", 1e20])("the date %s shows as a dash", (value) => {
  expect(formatDate(value, "en-GB", "shortDateTime")).toBe("—");
});
