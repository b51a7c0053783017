// The native build and the WebAssembly build must write the same texts: the
// native core_cases program writes seeded cases with its own answers, and
// every one is put to the WebAssembly core. KVG_CORE_CASES names the program.
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { before, test } from 'node:test';

import { loadBuiltCore } from './load_core.mjs';

const CASES_PER_KIND = 25000;  // five kinds, and the parts for one in five: 130,000 cases
const SEED = '20261231';

const bitsOf = (value) => {
  const view = new DataView(new ArrayBuffer(8));
  view.setFloat64(0, value);
  return view.getBigUint64(0).toString(16).padStart(16, '0');
};
const valueOf = (bits) => {
  const view = new DataView(new ArrayBuffer(8));
  view.setBigUint64(0, BigInt(`0x${bits}`));
  return view.getFloat64(0);
};
const shown = (core, value) => (Number.isFinite(value) ? core.numberText(value) : null);
const asNative = (result) => ({
  ...result,
  barWidthTwips: result.barWidthTwips === null ? null : bitsOf(result.barWidthTwips),
  sharePercent: result.sharePercent === null ? null : bitsOf(result.sharePercent),
});

const answers = {
  read: (core, c) => {
    const value = core.readNumber(c.text);
    return { bits: bitsOf(value), shown: shown(core, value) };
  },
  round: (core, c) => {
    const value = core.roundByPattern(valueOf(c.value), c.pattern);
    return { bits: bitsOf(value), shown: shown(core, value) };
  },
  text: (core, c) => ({ shown: core.numberText(valueOf(c.value)) }),
  ideal: (core, c) => ({ result: asNative(core.sizeIdeal(c.current, c.capacity, valueOf(c.x1), valueOf(c.x2))) }),
  adjusted: (core, c) => ({
    result: asNative(core.sizeAdjusted(c.resistor, c.preScaler, c.capacity, valueOf(c.x1), valueOf(c.x2))),
  }),
  parts: (core, { texts: [current, capacity, peak, stock, tolerance, tcr, tmin, tmax, series] }) => ({
    table: core.sizeParts({ current, capacity, peak, stock, tolerance, tcr, tmin, tmax, series }),
  }),
};
const expected = {
  read: ({ bits, shown }) => ({ bits, shown }),
  round: ({ bits, shown }) => ({ bits, shown }),
  text: ({ shown }) => ({ shown }),
  ideal: ({ result }) => ({ result }),
  adjusted: ({ result }) => ({ result }),
  parts: ({ table }) => ({ table }),
};

let core;
before(async () => {
  core = await loadBuiltCore();
});

test('the WebAssembly core answers every native case alike', () => {
  const program = process.env.KVG_CORE_CASES;
  assert.ok(program, 'KVG_CORE_CASES must name the native core_cases program');
  const output = execFileSync(program, [String(CASES_PER_KIND), SEED], { maxBuffer: 1 << 30, encoding: 'utf8' });
  const lines = output.split('\n').filter((line) => line.length > 0);
  assert.equal(lines.length, 5 * CASES_PER_KIND + Math.ceil(CASES_PER_KIND / 5));

  const counts = {};
  const differences = [];
  for (const line of lines) {
    const c = JSON.parse(line);
    counts[c.kind] = (counts[c.kind] ?? 0) + 1;
    const got = answers[c.kind](core, c);
    const want = expected[c.kind](c);
    try {
      assert.deepStrictEqual(got, want);
    } catch {
      differences.push({ case: line.slice(0, 2000), wasm: JSON.stringify(got).slice(0, 2000) });
    }
  }
  assert.deepEqual(Object.keys(counts).sort(), Object.keys(answers).sort());
  assert.deepEqual(differences.slice(0, 5), [], `${differences.length} cases differ`);
});
