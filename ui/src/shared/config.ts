import { coreAddresses } from "./origin";

const addresses = coreAddresses(window.corvelaSandbox?.coreApiOrigin ?? CORVELA_API_ORIGIN);

export const VERSION = CORVELA_VERSION;
export const API_BASE = addresses.apiBase;
export const WEBSOCKET_URL = addresses.webSocket;
export const GAME_SERVER = window.corvelaSandbox?.gameServer ?? CORVELA_GAME_SERVER;
