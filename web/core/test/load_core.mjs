// The built core for the node tests: KVG_WEB_DIR names the folder that holds
// core.js and kvgcore.js (build/wasm).
import path from 'node:path';
import { pathToFileURL } from 'node:url';

export async function loadBuiltCore() {
  const folder = process.env.KVG_WEB_DIR;
  if (!folder) throw new Error('KVG_WEB_DIR must name the folder of the built core.js');
  const { loadCore } = await import(pathToFileURL(path.join(folder, 'core.js')).href);
  return loadCore();
}
