// What both WebAssembly modules of the core share on the JavaScript side:
// the wasm's bytes from its base64 text, and copying texts into the heap and
// out of it.
const encoder = new TextEncoder();
const decoder = new TextDecoder();

export function requireFinite(value, name) {
  if (typeof value !== 'number' || !Number.isFinite(value)) {
    throw new TypeError(`${name} must be a finite number, not ${value}`);
  }
}

// Small inputs are copied into one reused block of the heap; larger ones
// get a block of their own, freed after the call.
const SCRATCH_BYTES = 64 * 1024;

// The browsers' own decoder, where there is one, reads the wasm at once.
export const wasmBytes = (wasmBase64) =>
  Uint8Array.fromBase64?.(wasmBase64) ?? Uint8Array.from(atob(wasmBase64), (letter) => letter.charCodeAt(0));

// The heap's texts for a loaded module: withTexts(texts, call) calls with a
// pointer and a byte count for each text; asciiAt and textAt read back.
export function heapTexts(wasm) {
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

  return { heap, textAt, asciiAt, withTexts };
}
