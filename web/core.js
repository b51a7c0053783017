// The sizing core for the page and its tests: the window's two commands, the
// number text rules and the Parts panel's layout, computed by the C++ core
// compiled to WebAssembly (the Parts table's sizing is in parts_core.js).
// Every figure and every sentence is the core's; nothing here formats a
// number.
//   const core = await loadCore();
//   core.sizeIdeal('100', '1000', 720, 10680).writes[0]
//     -> ['SnsRLbl', 'Sense Resistor (mOhm): 500']
import createKvgCore from './kvgcore.js';
import wasmBase64 from './kvgcore-wasm.js';
import { heapTexts, requireFinite, wasmBytes } from './core_face.js';

export async function loadCore() {
  const wasm = await createKvgCore({ wasmBinary: wasmBytes(wasmBase64), locateFile: (name) => name });
  const { heap, textAt, asciiAt, withTexts } = heapTexts(wasm);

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
