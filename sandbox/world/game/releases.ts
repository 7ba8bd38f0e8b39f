export interface Release {
  name: "standard" | "olvarin";
  minecraft: string;
  fabric: string;
  profileId: string;
  assetIndexId: string;
  java: { component: string; major: number; version: string };
}

export const STANDARD: Release = {
  name: "standard",
  minecraft: "1.21.1",
  fabric: "0.16.14",
  profileId: "fabric-loader-0.16.14-1.21.1",
  assetIndexId: "17",
  java: { component: "java-runtime-delta", major: 21, version: "21.0.5" },
};

export const OLVARIN: Release = {
  name: "olvarin",
  minecraft: "26.3",
  fabric: "0.20.1",
  profileId: "fabric-loader-0.20.1-26.3",
  assetIndexId: "34",
  java: { component: "java-runtime-epsilon", major: 25, version: "25.0.1" },
};
