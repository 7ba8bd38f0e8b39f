import postcss from "postcss";
import { expect, test } from "vitest";
import { flexGapFallback } from "./flexGapFallback";

/** The fallback rules that the sheet is given, as selector and declarations, in the order of the output. */
function fallbackOf(sheet: string): string[] {
  const { root } = postcss([flexGapFallback()]).process(sheet, { from: "sheet.css" });
  const rules: string[] = [];
  root.walkRules(/^(:root)?\.no-flex-gap/, (rule) => {
    const context = rule.parent?.type === "atrule" ? "@media " : "";
    rules.push(`${context}${rule.selector} { ${rule.nodes.map(String).join("; ")} }`);
  });
  return rules;
}

test.each([
  ["a row", ".a { display: flex; gap: 4px }", [".no-flex-gap .a > * + * { margin-left: 4px }"]],
  [
    "a column, by row-gap",
    ".a { display: inline-flex; flex-flow: column; row-gap: 4px }",
    [".no-flex-gap .a > * + * { margin-top: 4px }"],
  ],
  [
    "a reversed row",
    ".a { display: flex; flex-direction: row-reverse; gap: 2px 4px }",
    [".no-flex-gap .a > * + * { margin-right: 4px }"],
  ],
  [
    "a wrapping row",
    ".a { display: flex; flex-wrap: wrap; gap: 6px 4px }",
    [
      ".no-flex-gap .a > :not(:last-child) { margin-right: 4px }",
      ".no-flex-gap .a > * { margin-bottom: 6px }",
      ":root.no-flex-gap .a { margin-bottom: calc(-1 * 6px) }",
    ],
  ],
  [
    "a wrapping row without row gaps",
    ".a { display: flex; flex-wrap: wrap; gap: 0 4px }",
    [".no-flex-gap .a > :not(:last-child) { margin-right: 4px }"],
  ],
  ["a grid, which keeps its gaps", ".a { display: grid; gap: 4px }", []],
  [
    "a row whose first child a narrow window hides",
    ".a { display: flex; gap: 4px } @media (max-width: 9px) { .a > svg, .b { display: none } }",
    [
      ".no-flex-gap .a > * + * { margin-left: 4px }",
      "@media .no-flex-gap .a > svg:first-child + * { margin-left: 0 }",
      "@media .no-flex-gap .a > .b:first-child + * { margin-left: 0 }",
    ],
  ],
  [
    "a column with a child placed out of the flow",
    ".a { display: flex; flex-direction: column; gap: 4px } .a > .tip, .b { position: absolute }",
    [
      ".no-flex-gap .a > * + * { margin-top: 4px }",
      ".no-flex-gap .a > .tip { margin-top: 0 }",
      ".no-flex-gap .a > .b { margin-top: 0 }",
    ],
  ],
  [
    "a row that a narrow window hides",
    ".a { display: flex; gap: 4px } @media (max-width: 9px) { .a { display: none } }",
    [".no-flex-gap .a > * + * { margin-left: 4px }"],
  ],
  [
    "a gap that a narrow window changes",
    ".a { display: flex; gap: 4px } @media (max-width: 9px) { .a { gap: 0 } }",
    [".no-flex-gap .a > * + * { margin-left: 4px }", "@media .no-flex-gap .a > * + * { margin-left: 0 }"],
  ],
  [
    "a column that another rule turns into a row",
    ".card { display: flex; flex-direction: column; gap: 4px } .small .card { flex-direction: row; gap: 8px }",
    [
      ".no-flex-gap .card > * + * { margin-top: 4px }",
      ".no-flex-gap .small .card > * + * { margin-left: 8px; margin-top: 0 }",
    ],
  ],
  [
    "a row with generated content at both ends",
    ".a { display: flex; gap: 4px } .a::before, .a::after { content: '' } .a.on::after { position: absolute }",
    [
      ".no-flex-gap .a > * + * { margin-left: 4px }",
      ".no-flex-gap .a::before { margin-right: 4px }",
      ".no-flex-gap .a::after { margin-left: 4px }",
    ],
  ],
])("%s", (_, sheet, fallback) => {
  expect(fallbackOf(sheet)).toEqual(fallback);
});

test.each([
  [".a { gap: 4px }", 'sheet.css:1:1: ".a" has a gap, but the sheet does not say what box it is'],
  [".a { display: flex; flex-flow: column wrap; gap: 4px }", "a wrapping column box has no fallback for its gaps"],
  [
    ".a { display: flex; gap: 4px } @media (max-width: 9px) { .a { flex-direction: column } }",
    '".a" lays out a box that has a gap otherwise; give it its gap here too',
  ],
  [".a { display: flex; gap: 4px } .b .a { flex-wrap: wrap }", '".b .a" lays out a box that has a gap otherwise'],
  [".a { display: flex; gap: 4px } @media (max-width: 9px) { .a { display: grid } }", "lays out a box that has a gap"],
])("the build stops at a gap that it cannot stand in for: %s", (sheet, complaint) => {
  expect(() => fallbackOf(sheet)).toThrow(complaint);
});
