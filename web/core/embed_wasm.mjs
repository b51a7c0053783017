// Writes the compiled wasm as an ES module holding its base64 text, so the
// page carries the core inside its one script and still opens from disk.
//   node embed_wasm.mjs kvgcore.wasm kvgcore-wasm.js
import { readFileSync, writeFileSync } from 'node:fs';

const [wasm, out] = process.argv.slice(2);
writeFileSync(out, `export default '${readFileSync(wasm).toString('base64')}';\n`);
