export const HOSTS = {
  gameMetadata: "piston-meta.mojang.com",
  oldGameMetadata: "launchermeta.mojang.com",
  gameData: "piston-data.mojang.com",
  oldGameData: "launcher.mojang.com",
  libraries: "libraries.minecraft.net",
  assets: "resources.download.minecraft.net",
  fabricMetadata: "meta.fabricmc.net",
  fabricMaven: "maven.fabricmc.net",
  adoptium: "api.adoptium.net",
  github: "github.com",
  githubAssets: "release-assets.githubusercontent.com",
  oldGithubAssets: "objects.githubusercontent.com",
  mods: "cdn.modrinth.com",
  /** Where the hub's own updates lie; the updater speaks HTTPS only. */
  updates: "hub.corvela.test",
  /** On no allow-list, yet with a good certificate: only the hub's own rules keep it from there. */
  stranger: "stranger.test",
} as const;
