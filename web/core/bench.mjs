// What one core call costs in node: over rounds of many calls, the median
// round and the fastest (the one least disturbed by the machine's load).
//   node web/core/bench.mjs build/wasm
import path from 'node:path';
import { performance } from 'node:perf_hooks';
import { pathToFileURL } from 'node:url';

const folder = path.resolve(process.argv[2] ?? 'build/wasm');
const loadStart = performance.now();
const { loadCore } = await import(pathToFileURL(path.join(folder, 'core.js')).href);
const core = await loadCore();
const loadMs = performance.now() - loadStart;

function microsecondsPerCall(call, calls = 20000, rounds = 15) {
  for (let i = 0; i < calls; ++i) call();  // warm up the JIT and the heap
  const perCall = [];
  for (let round = 0; round < rounds; ++round) {
    const start = performance.now();
    for (let i = 0; i < calls; ++i) call();
    perCall.push(((performance.now() - start) * 1000) / calls);
  }
  perCall.sort((a, b) => a - b);
  return { median: perCall[Math.floor(rounds / 2)], best: perCall[0] };
}

const figures = {
  'sizeIdeal 100, 1000': () => core.sizeIdeal('100', '1000', 720, 10680),
  'sizeIdeal 1000, 100': () => core.sizeIdeal('1000', '100', 720, 10680),
  'sizeIdeal guard': () => core.sizeIdeal('0', '1000', 720, 10680),
  'sizeIdeal failure 0.0': () => core.sizeIdeal('0.0', '1000', 720, 10680),
  'sizeAdjusted 278.53, 128, 1000': () => core.sizeAdjusted('278.53', '128', '1000', 720, 10680),
  'readNumber 278.53': () => core.readNumber('278.53'),
  'roundByPattern 166.666 ###0.00': () => core.roundByPattern(166.66666666666666, '###0.00'),
  'numberText 15.259': () => core.numberText(15.259),
};
console.log(`node ${process.version}; core loaded in ${loadMs.toFixed(1)} ms`);
console.log(`${'microseconds per call'.padEnd(38)} ${'median'.padStart(7)} ${'best'.padStart(7)}`);
for (const [name, call] of Object.entries(figures)) {
  const { median, best } = microsecondsPerCall(call);
  console.log(`${name.padEnd(38)} ${median.toFixed(2).padStart(7)} ${best.toFixed(2).padStart(7)}`);
}
