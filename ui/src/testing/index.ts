export * from "./clock";
export * from "./fakeBridge";
export * from "./fakeCore";
export * from "./fakeSockets";
export * from "./forms";
export * from "./render";
