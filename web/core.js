// The sizing core for the page and its tests: the window's two commands and
// the number text rules, computed by the C++ core compiled to WebAssembly.
// Every figure is written by the core; nothing here formats a number.
//   const core = await loadCore();
//   core.sizeIdeal('100', '1000', 720, 10680).writes[0]
//     -> ['SnsRLbl', 'Sense Resistor (mOhm): 500']
import createKvgCore from './kvgcore.js';

const encoder = new TextEncoder();
const decoder = new TextDecoder();

function requireFinite(value, name) {
  if (typeof value !== 'number' || !Number.isFinite(value)) {
    throw new TypeError(`${name} must be a finite number, not ${value}`);
  }
}

export async function loadCore() {
  const wasm = await createKvgCore();
  // The heap may grow during any call, which replaces its view: look it up each time.
  const heap = () => wasm.HEAPU8;
  const textAt = (pointer, size) => decoder.decode(heap().subarray(pointer, pointer + size));
  const asciiAt = (pointer) => textAt(pointer, heap().indexOf(0, pointer) - pointer);

  // Copies the texts into the heap as UTF-8 (a NUL included), calls with a
  // pointer and a byte count for each, and frees them whatever happens.
  function withTexts(texts, call) {
    const encoded = texts.map((text) => encoder.encode(String(text)));
    const pointers = [];
    try {
      for (const bytes of encoded) {
        const pointer = wasm._malloc(Math.max(bytes.length, 1)) >>> 0;
        if (pointer === 0) throw new RangeError('Not enough memory for the texts to size');
        pointers.push(pointer);
        heap().set(bytes, pointer);
      }
      return call(...pointers.flatMap((pointer, i) => [pointer, encoded[i].length]));
    } finally {
      for (const pointer of pointers) wasm._free(pointer);
    }
  }

  function takeResult(pointer) {
    try {
      const writes = [];
      const count = wasm._kvg_result_write_count(pointer);
      for (let i = 0; i < count; ++i) {
        writes.push([
          asciiAt(wasm._kvg_result_write_control(pointer, i) >>> 0),
          textAt(wasm._kvg_result_write_text(pointer, i) >>> 0, wasm._kvg_result_write_size(pointer, i)),
        ]);
      }
      const slot = wasm._kvg_result_marker_slot(pointer);
      return {
        stopped: wasm._kvg_result_stopped(pointer) !== 0,
        writes,
        markerSlot: slot < 0 ? null : slot,
        barWidthTwips: wasm._kvg_result_bar_reached(pointer) ? wasm._kvg_result_bar_width(pointer) : null,
        failure: wasm._kvg_result_failed(pointer)
          ? textAt(wasm._kvg_result_failure_text(pointer) >>> 0, wasm._kvg_result_failure_size(pointer))
          : null,
      };
    } finally {
      wasm._kvg_result_free(pointer);
    }
  }

  return {
    sizeIdeal(currentText, capacityText, line1X1, line1X2) {
      requireFinite(line1X1, 'line1X1');
      requireFinite(line1X2, 'line1X2');
      return takeResult(withTexts([currentText, capacityText],
        (current, currentSize, capacity, capacitySize) =>
          wasm._kvg_size_ideal(current, currentSize, capacity, capacitySize, line1X1, line1X2) >>> 0));
    },

    sizeAdjusted(resistorText, preScalerText, capacityText, line1X1, line1X2) {
      requireFinite(line1X1, 'line1X1');
      requireFinite(line1X2, 'line1X2');
      return takeResult(withTexts([resistorText, preScalerText, capacityText],
        (resistor, resistorSize, preScaler, preScalerSize, capacity, capacitySize) =>
          wasm._kvg_size_adjusted(resistor, resistorSize, preScaler, preScalerSize, capacity, capacitySize,
            line1X1, line1X2) >>> 0));
    },

    readNumber(text) {
      return withTexts([text], (pointer, size) => wasm._kvg_read_number(pointer, size));
    },

    roundByPattern(value, pattern) {
      if (typeof value !== 'number') throw new TypeError(`value must be a number, not ${value}`);
      return withTexts([pattern], (pointer, size) => wasm._kvg_round_by_pattern(value, pointer, size));
    },

    numberText(value) {
      requireFinite(value, 'value');
      return asciiAt(wasm._kvg_number_text(value) >>> 0);
    },
  };
}
