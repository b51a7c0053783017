// The sizing core for the page and its tests: the window's two commands and
// the number text rules, computed by the C++ core compiled to WebAssembly.
// Every figure and every sentence is the core's; nothing here formats a
// number.
//   const core = await loadCore();
//   core.sizeIdeal('100', '1000', 720, 10680).writes[0]
//     -> ['SnsRLbl', 'Sense Resistor (mOhm): 500']
import createKvgCore from './kvgcore.js';
import wasmBase64 from './kvgcore-wasm.js';

const encoder = new TextEncoder();
const decoder = new TextDecoder();

function requireFinite(value, name) {
  if (typeof value !== 'number' || !Number.isFinite(value)) {
    throw new TypeError(`${name} must be a finite number, not ${value}`);
  }
}

// Small inputs are copied into one reused block of the heap; larger ones
// get a block of their own, freed after the call.
const SCRATCH_BYTES = 64 * 1024;

// The browsers' own decoder, where there is one, reads the wasm at once.
const wasmBytes = () =>
  Uint8Array.fromBase64?.(wasmBase64) ?? Uint8Array.from(atob(wasmBase64), (letter) => letter.charCodeAt(0));

export async function loadCore() {
  const wasm = await createKvgCore({ wasmBinary: wasmBytes(), locateFile: (name) => name });
  // The heap may grow during any call, which replaces its view: look it up each time.
  const heap = () => wasm.HEAPU8;
  const scratch = wasm._malloc(SCRATCH_BYTES) >>> 0;

  const textAt = (pointer, size) => decoder.decode(heap().subarray(pointer, pointer + size));
  // A text the core keeps ends at its first NUL.
  const asciiAt = (pointer) => textAt(pointer, heap().indexOf(0, pointer) - pointer);

  // Writes a text as UTF-8 (a NUL included) at pointer, which has room for
  // three bytes per UTF-16 unit; gives the bytes written.
  function writeText(text, pointer) {
    const bytes = heap();
    for (let i = 0; i < text.length; ++i) {
      const unit = text.charCodeAt(i);
      if (unit >= 0x80) return encoder.encodeInto(text, bytes.subarray(pointer, pointer + 3 * text.length)).written;
      bytes[pointer + i] = unit;
    }
    return text.length;
  }

  // Copies the texts into the heap and calls with a pointer and a byte count
  // for each. Large texts are encoded first, so their block is no larger
  // than their bytes, and the block is freed whatever happens.
  function withTexts(texts, call) {
    texts = texts.map(String);
    const args = [];
    if (texts.reduce((sum, text) => sum + 3 * text.length, 0) <= SCRATCH_BYTES) {
      let at = scratch;
      for (const text of texts) {
        const size = writeText(text, at);
        args.push(at, size);
        at += size;
      }
      return call(...args);
    }
    const encoded = texts.map((text) => encoder.encode(text));
    const block = wasm._malloc(Math.max(1, encoded.reduce((sum, bytes) => sum + bytes.length, 0))) >>> 0;
    if (block === 0) throw new RangeError('Not enough memory for the texts to size');
    try {
      let at = block;
      for (const bytes of encoded) {
        heap().set(bytes, at);
        args.push(at, bytes.length);
        at += bytes.length;
      }
      return call(...args);
    } finally {
      wasm._free(block);
    }
  }

  // The core gives its record as JSON; absent parts become null.
  function takeRecord(pointer) {
    const record = JSON.parse(asciiAt(pointer));
    const bar = record.barReached;
    return {
      stopped: record.stopped,
      writes: record.writes,
      markerSlot: record.markerSlot < 0 ? null : record.markerSlot,
      barWidthTwips: bar ? record.barWidthTwips : null,
      sharePercent: bar ? record.sharePercent : null,
      barValue: bar ? record.barValue : null,
      barDescription: bar ? record.barDescription : null,
      failure: record.failure === '' ? null : record.failure,
      hidden: record.hidden,
      message: record.message === '' ? null : record.message,
      chartDescription: record.chartDescription,
      announcement: record.announcement,
    };
  }

  return {
    sizeIdeal(currentText, capacityText, line1X1, line1X2) {
      requireFinite(line1X1, 'line1X1');
      requireFinite(line1X2, 'line1X2');
      return takeRecord(withTexts([currentText, capacityText],
        (current, currentSize, capacity, capacitySize) =>
          wasm._kvg_size_ideal(current, currentSize, capacity, capacitySize, line1X1, line1X2) >>> 0));
    },

    sizeAdjusted(resistorText, preScalerText, capacityText, line1X1, line1X2) {
      requireFinite(line1X1, 'line1X1');
      requireFinite(line1X2, 'line1X2');
      return takeRecord(withTexts([resistorText, preScalerText, capacityText],
        (resistor, resistorSize, preScaler, preScalerSize, capacity, capacitySize) =>
          wasm._kvg_size_adjusted(resistor, resistorSize, preScaler, preScalerSize, capacity, capacitySize,
            line1X1, line1X2) >>> 0));
    },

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

    // The Parts table's columns ({ key, caption, unit }), the accuracy
    // budget's, the captions and help texts, and the series' names.
    partsLayout() {
      return JSON.parse(asciiAt(wasm._kvg_parts_layout() >>> 0));
    },

    readNumber(text) {
      return withTexts([text], (pointer, size) => wasm._kvg_read_number(pointer, size));
    },

    roundByPattern(value, pattern) {
      if (typeof value !== 'number') throw new TypeError(`value must be a number, not ${value}`);
      return withTexts([pattern], (pointer, size) => wasm._kvg_round_by_pattern(value, pointer, size));
    },

    // A typed text as the core's messages quote it: "1\\u200b000" for a
    // zero-width space after the 1; a NUL, like any control byte, is escaped.
    escaped(text) {
      return withTexts([text], (pointer, size) => {
        const at = wasm._kvg_escaped(pointer, size) >>> 0;
        return textAt(at, heap().indexOf(0, at) - at);
      });
    },

    numberText(value) {
      requireFinite(value, 'value');
      return asciiAt(wasm._kvg_number_text(value) >>> 0);
    },

    // The WebAssembly heap's size in bytes, for tests that check memory is given back.
    heapBytes() {
      return heap().length;
    },
  };
}
