import type { Container, Declaration, Plugin, Rule } from "postcss";

/** Put on the document by shared/flexGap.ts where flex boxes lay out without their gaps. */
const MISSING = ".no-flex-gap";

interface Layout {
  display?: string;
  direction?: string;
  wrap?: string;
}

interface Gaps {
  row?: string;
  column?: string;
}

type Margins = Record<string, string>;

const LAYOUT = /^(display|flex-direction|flex-wrap|flex-flow)$/;
const GAP = /^(gap|row-gap|column-gap)$/;

function layoutOf(declarations: Declaration[], layout: Layout = {}): Layout {
  const next = { ...layout };
  for (const { prop, value } of declarations) {
    if (prop === "display") next.display = value;
    if (prop === "flex-direction") next.direction = value;
    if (prop === "flex-wrap") next.wrap = value;
    if (prop === "flex-flow")
      for (const word of value.split(/\s+/)) {
        if (word.includes("wrap")) next.wrap = word;
        else next.direction = word;
      }
  }
  return next;
}

function gapsOf(declarations: Declaration[]): Gaps {
  const gaps: Gaps = {};
  for (const { prop, value } of declarations) {
    const [row, column = row] = value.split(/\s+(?![^(]*\))/);
    if (prop !== "column-gap") gaps.row = row;
    if (prop !== "row-gap") gaps.column = prop === "row-gap" ? row : column;
  }
  return gaps;
}

function declarationsOf(rule: Rule, property: RegExp): Declaration[] {
  return rule.nodes.filter((node): node is Declaration => node.type === "decl" && property.test(node.prop));
}

/** The last compound of a selector: the element that the rule styles. `.news-compact .news-card` styles `.news-card`. */
function subjectOf(selector: string): string {
  return selector.split(/\s*[\s>+~]\s*/).pop() ?? selector;
}

/** What the rules at the top of the sheet say of each selector's box; media queries change gaps, not kinds of box. */
function layoutsIn(root: Container): Map<string, Layout> {
  const layouts = new Map<string, Layout>();
  for (const node of root.nodes ?? []) {
    if (node.type !== "rule") continue;
    for (const selector of node.selectors)
      layouts.set(selector, layoutOf(declarationsOf(node, LAYOUT), layouts.get(selector)));
  }
  return layouts;
}

/** The selectors of generated content that the sheet lays out among the children, as `.day::before`. */
function generatedContentIn(root: Container): Set<string> {
  const generated = new Set<string>();
  for (const node of root.nodes ?? []) {
    if (node.type !== "rule") continue;
    const positioned = declarationsOf(node, /^position$/).some(({ value }) => /absolute|fixed/.test(value));
    for (const selector of node.selectors)
      if (/::(before|after)$/.test(selector) && !positioned) generated.add(selector);
  }
  return generated;
}

function resolvedLayout(rule: Rule, selector: string, layouts: Map<string, Layout>): Layout {
  const subject = layouts.get(subjectOf(selector)) ?? {};
  return layoutOf(declarationsOf(rule, LAYOUT), { ...subject, ...defined(layouts.get(selector)) });
}

function defined(layout: Layout | undefined): Layout {
  return Object.fromEntries(Object.entries(layout ?? {}).filter(([, value]) => value !== undefined));
}

/** The margins that stand in for the gaps, each on the children that it belongs to, and on the box itself. */
function fallbackOf(layout: Layout, gaps: Gaps, subject: Layout): Record<string, Margins> {
  const direction = layout.direction ?? "row";
  const column = direction.startsWith("column");
  const reversed = direction.endsWith("-reverse");
  const wraps = layout.wrap !== undefined && layout.wrap !== "nowrap";
  if (wraps && (column || reversed)) throw new Error(`a wrapping ${direction} box has no fallback for its gaps`);
  if (wraps) {
    // Each line ends in a right margin, and each child carries the space to the next line below it.
    const fallback: Record<string, Margins> = { "> :not(:last-child)": { "margin-right": gaps.column ?? "0px" } };
    const row = gaps.row ?? "0px";
    if (!isZero(row)) {
      fallback["> *"] = { "margin-bottom": row };
      fallback[""] = { "margin-bottom": `calc(-1 * ${row})` };
    }
    return fallback;
  }
  const { before, after } = marginSides(direction);
  const gap = (column ? gaps.row : gaps.column) ?? "0px";
  const margins: Margins = { [before]: gap };
  // A rule that turns the box of another rule takes that rule's fallback back.
  const turned = (subject.direction ?? "row").startsWith("column") !== column;
  if (turned) margins[column ? "margin-left" : "margin-top"] = "0";
  // Generated content is a child too, before and after all the others.
  return { "> * + *": margins, "::before": { [after]: gap }, "::after": { [before]: gap } };
}

/** The margins of a child on the side of the child before it, and of the one after it. */
function marginSides(direction: string): { before: string; after: string } {
  const [start, end] = direction.startsWith("column")
    ? ["margin-top", "margin-bottom"]
    : ["margin-left", "margin-right"];
  return direction.endsWith("-reverse") ? { before: end, after: start } : { before: start, after: end };
}

function isZero(length: string): boolean {
  return /^0[a-z]*$/.test(length);
}

function isFlex(display: string | undefined, selector: string): boolean {
  if (display === undefined) throw new Error(`"${selector}" has a gap, but the sheet does not say what box it is`);
  return display.endsWith("flex");
}

interface Sheet {
  layouts: Map<string, Layout>;
  generated: Set<string>;
}

/** What decides a box's fallback. A box that is not laid out at all needs none. */
function sameFallback(before: Layout, after: Layout): boolean {
  if (after.display === "none") return true;
  const kind = (layout: Layout) => (layout.display?.endsWith("flex") ? "flex" : layout.display);
  return kind(before) === kind(after) && before.direction === after.direction && before.wrap === after.wrap;
}

/** The box whose child a selector names, as `.nav` of `.nav > svg`, or nothing where it names none. */
function parentOf(selector: string): string | undefined {
  const parent = selector.slice(0, selector.length - subjectOf(selector).length).replace(/\s*>?\s*$/, "");
  return parent === "" ? undefined : parent;
}

/** The margin that stands for the gap before each child of the box, or nothing where the box wraps. */
function startMarginOf(layout: Layout): string | undefined {
  if (layout.wrap !== undefined && layout.wrap !== "nowrap") return undefined;
  return marginSides(layout.direction ?? "row").before;
}

/**
 * The boxes with a gap that a selector's element may be a child of: the one that it names, as `.nav` of
 * `.nav > svg`, or else, for a selector of one element, every such box of the sheet. Each comes with the selector that
 * names the element there.
 */
function placesOf(selector: string, gapped: Map<string, Layout>): { child: string; margin: string }[] {
  const parent = parentOf(selector);
  const boxes =
    parent !== undefined
      ? [[parent, selector] as const]
      : subjectOf(selector) === selector
        ? [...gapped.keys()].filter((box) => box !== selector).map((box) => [box, `${box} > ${selector}`] as const)
        : [];
  return boxes.flatMap(([box, child]) => {
    const layout = gapped.get(box);
    const margin = layout && startMarginOf(layout);
    return margin ? [{ child, margin }] : [];
  });
}

/** Puts a rule of `margins` for `selector` after `after`, in the same place of the sheet, and answers it. */
function insertAfter(after: Rule, selector: string, margins: Margins): Rule {
  const fallback = after.clone({ selector, nodes: [] });
  for (const [prop, value] of Object.entries(margins)) fallback.append({ prop, value, source: after.source });
  after.after(fallback);
  return fallback;
}

/**
 * Two kinds of child take no part in the spacing, and the fallback takes its margin back from them, beside the rule
 * that makes them so: one placed out of the flow keeps where it is placed, and after a first child that is hidden, as
 * a narrow window hides the navigation's icons, the next one is first.
 */
function addFallbacksForChildrenOutOfLine(root: Container, gapped: Map<string, Layout>): void {
  root.walkRules((rule) => {
    const hidden = declarationsOf(rule, /^display$/).some(({ value }) => value === "none");
    const placed = declarationsOf(rule, /^position$/).some(({ value }) => /absolute|fixed/.test(value));
    if ((!hidden && !placed) || declarationsOf(rule, /^margin/).length > 0) return;
    let after: Rule = rule;
    for (const selector of rule.selectors.filter((each) => !each.includes("::")))
      for (const { child, margin } of placesOf(selector, gapped)) {
        const target = hidden ? `${child}:first-child + *` : child;
        after = insertAfter(after, `${MISSING} ${target}`, { [margin]: "0" });
      }
  });
}

/**
 * A rule that lays a box with a gap out otherwise, in a media query or for some of its places, and says nothing of the
 * gap, would leave it the fallback of the other layout: the build stops there, so that the rule states its gap too.
 */
function refuseLayoutsWithoutGaps(root: Container, gapped: Map<string, Layout>): void {
  root.walkRules((rule) => {
    const changes = declarationsOf(rule, LAYOUT);
    if (changes.length === 0 || declarationsOf(rule, GAP).length > 0) return;
    const definesIt = rule.parent?.type === "root";
    for (const selector of rule.selectors) {
      const target =
        gapped.has(selector) && definesIt
          ? undefined
          : [selector, subjectOf(selector)].find((each) => gapped.has(each));
      const layout = target === undefined ? undefined : gapped.get(target);
      if (layout && !sameFallback(layout, layoutOf(changes, layout)))
        throw rule.error(`"${selector}" lays out a box that has a gap otherwise; give it its gap here too`);
    }
  });
}

/**
 * The box's own margin takes back what its children's margins add below the last line, so it has to win over a rule
 * that clears the margin of a last child, such as `.panel > :last-child`: it is the document element's.
 */
function fallbackSelector(selector: string, children: string): string {
  if (children === "") return `:root${MISSING} ${selector}`;
  return children.startsWith("::") ? `${MISSING} ${selector}${children}` : `${MISSING} ${selector} ${children}`;
}

function addFallback(rule: Rule, { layouts, generated }: Sheet, gapped: Map<string, Layout>): void {
  const gaps = gapsOf(declarationsOf(rule, GAP));
  let after: Rule = rule;
  for (const selector of rule.selectors) {
    const layout = resolvedLayout(rule, selector, layouts);
    if (!isFlex(layout.display, selector)) continue;
    gapped.set(selector, layout);
    const subject = layouts.get(subjectOf(selector)) ?? {};
    for (const [children, margins] of Object.entries(fallbackOf(layout, gaps, subject))) {
      if (children.startsWith("::") && !generated.has(selector + children)) continue;
      after = insertAfter(after, fallbackSelector(selector, children), margins);
    }
  }
}

/**
 * Gives every flex box that has a gap a fallback of margins, under `.no-flex-gap`: the web view of macOS 11.0 to
 * 11.2 lays flex boxes out without their gaps. Where gaps work no rule of it matches. Grids keep their gaps there,
 * and are left alone. A box is known by its selector, or else by the last compound of it, as the sheet that gives
 * the gap declares it; the build stops at a gap on a box that the sheet does not say is a flex box or a grid.
 *
 * No selector reaches bare text, so text beside an element in such a box needs an element of its own. There a
 * child's own margin on the side of the gap gives way to the gap's. A child that a rule hides or places out of the flow
is known by the box that its selector names, or else by its own selector among the sheet's boxes with a gap.
 */
export function flexGapFallback(): Plugin {
  return {
    postcssPlugin: "flex-gap-fallback",
    Once(root) {
      const sheet = { layouts: layoutsIn(root), generated: generatedContentIn(root) };
      const gapRules: Rule[] = [];
      root.walkRules((rule) => {
        if (declarationsOf(rule, GAP).length > 0) gapRules.push(rule);
      });
      const gapped = new Map<string, Layout>();
      for (const rule of gapRules) {
        try {
          addFallback(rule, sheet, gapped);
        } catch (error) {
          throw rule.error((error as Error).message);
        }
      }
      refuseLayoutsWithoutGaps(root, gapped);
      addFallbacksForChildrenOutOfLine(root, gapped);
    },
  };
}
