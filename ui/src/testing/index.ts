export * from "./clock";
export * from "./fakeBridge";
export * from "./fakeCore";
export * from "./render";
export * from "./forms";
export * from "./fakeSockets";
