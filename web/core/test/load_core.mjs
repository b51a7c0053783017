// The built core for the node tests: KVG_WEB_DIR names the folder that holds
// core.js, parts_core.js and their modules (build/wasm). The commands' core
// is given with the Parts table's sizing beside it; its heapBytes stays the
// commands' own.
import path from 'node:path';
import { pathToFileURL } from 'node:url';

export async function loadBuiltCore() {
  const folder = process.env.KVG_WEB_DIR;
  if (!folder) throw new Error('KVG_WEB_DIR must name the folder of the built core.js');
  const { loadCore } = await import(pathToFileURL(path.join(folder, 'core.js')).href);
  const { loadPartsCore } = await import(pathToFileURL(path.join(folder, 'parts_core.js')).href);
  const [core, parts] = await Promise.all([loadCore(), loadPartsCore()]);
  return Object.assign(core, { sizeParts: parts.sizeParts, partsHeapBytes: parts.heapBytes });
}
