/** A blocky landscape under a sky of the given colour, as a data URL. */
export function landscape(sky: string): string {
  const svg = `<svg xmlns="http://www.w3.org/2000/svg" width="960" height="360" viewBox="0 0 32 12">
    <path fill="${sky}" d="M0 0h32v12H0z"/>
    <path fill="#f6e3b4" d="M24 2h2v2h-2z"/>
    <path fill="#3d3566" d="M0 12V7h2V6h2V4h3v1h2v2h4V6h2V5h3v2h4v1h5V6h2V5h3v7z"/>
    <path fill="#27403a" d="M0 12V9h5v1h6V9h7v1h5V9h9v3z"/>
  </svg>`;
  return `data:image/svg+xml;base64,${Buffer.from(svg).toString("base64")}`;
}
