export * from "./clock";
export * from "./fakeBridge";
export * from "./fakeCore";
export * from "./render";
