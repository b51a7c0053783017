// The Parts table's sizing, a WebAssembly module of its own: the page loads
// it when the panel first opens, so the window's first result waits for
// none of it (the page's copy is the classic script parts-core.js, built by
// web/build.mjs, which leaves loadPartsCore on the global kvgPartsCore).
//   const parts = await loadPartsCore();
//   parts.sizeParts({ current: '100', capacity: '1000' }).idealResistor
import createKvgParts from './kvgparts.js';
import wasmBase64 from './kvgparts-wasm.js';
import { heapTexts, wasmBytes } from './core_face.js';

export async function loadPartsCore() {
  const wasm = await createKvgParts({ wasmBinary: wasmBytes(wasmBase64), locateFile: (name) => name });
  const { heap, asciiAt, withTexts } = heapTexts(wasm);

  return {
    // The real resistors for the inputs, as the Parts table shows them:
    // { sized, idealResistor, rows: [{ series, side, cells: [[key, text], ...] }],
    //   accuracy: [[key, text], ...], notes, failure }. Missing inputs take
    // the core's defaults; series '' lists all four.
    sizeParts({ current = '', capacity = '', peak = '', stock = '', tolerance = '1', tcr = '50', tmin = '-20',
      tmax = '60', series = '' } = {}) {
      const texts = [current, capacity, peak, stock, tolerance, tcr, tmin, tmax, series];
      return JSON.parse(asciiAt(withTexts(texts, (...pairs) => {
        const table = wasm._malloc(8 * texts.length) >>> 0;
        if (table === 0) throw new RangeError('Not enough memory for the texts to size');
        try {
          const words = new Uint32Array(wasm.HEAPU8.buffer, table, 2 * texts.length);
          for (let i = 0; i < texts.length; ++i) {
            words[i] = pairs[2 * i];
            words[texts.length + i] = pairs[2 * i + 1];
          }
          return wasm._kvg_size_parts(table, table + 4 * texts.length) >>> 0;
        } finally {
          wasm._free(table);
        }
      })));
    },

    // The module's heap size in bytes, for tests that check memory is given back.
    heapBytes() {
      return heap().length;
    },
  };
}
