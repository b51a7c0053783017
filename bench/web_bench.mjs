// Measures the web page: what it weighs, how soon it is drawn and ready from
// file:// in headless Chromium, and how long one Calculate takes.
//   node bench/web_bench.mjs build/web/index.html            all figures
//   node bench/web_bench.mjs --weight-only --max-bytes N PAGE  the weight, failing above N
// The weight is everything the page loads together before compression: the
// page with its inlined script and styles, and the pictures it names, at the
// pixel ratio that loads the heavier set.
import { readFileSync, statSync } from 'node:fs';
import { dirname, join } from 'node:path';
import { pathToFileURL } from 'node:url';
import { parseArgs } from 'node:util';

const { values, positionals } = parseArgs({
  allowPositionals: true,
  options: {
    'weight-only': { type: 'boolean', default: false },
    'max-bytes': { type: 'string' },
    loads: { type: 'string', default: '20' },
    clicks: { type: 'string', default: '200' },
  },
});
const pagePath = positionals[0] ?? 'build/web/index.html';
const folder = dirname(pagePath);
const median = (list) => [...list].sort((a, b) => a - b)[Math.floor(list.length / 2)];

function weight() {
  const html = readFileSync(pagePath, 'utf8');
  const page = statSync(pagePath).size;
  const oneX = [...html.matchAll(/<img[^>]* src="([^"]+)"/g)].map((m) => m[1]);
  const twoX = [...html.matchAll(/srcset="[^"]*?([^", ]+) 2x"/g)].map((m) => m[1]);
  const bytes = (files) => files.reduce((sum, file) => sum + statSync(join(folder, file)).size, 0);
  const noExternal = !/\b(src|href)="(https?:)?\/\//.test(html) && !/<script[^>]+src=/.test(html);
  return { page, at1x: page + bytes(oneX), at2x: page + bytes(twoX), pictures: { oneX, twoX }, noExternal };
}

const w = weight();
console.log(`weight: page ${w.page} B; with its pictures ${w.at1x} B at 1x, ${w.at2x} B at 2x`);
if (!w.noExternal) {
  console.error('the page names something outside its folder');
  process.exit(1);
}
if (values['max-bytes'] !== undefined) {
  const heaviest = Math.max(w.at1x, w.at2x);
  if (heaviest > Number(values['max-bytes'])) {
    console.error(`the page loads ${heaviest} B, more than ${values['max-bytes']} B`);
    process.exit(1);
  }
}
if (values['weight-only']) process.exit(0);

const { launch } = await import('../web/test/browsers.mjs');
const browser = await launch('chromium');
try {
  // Navigation start to drawn (first contentful paint) and ready (the core
  // loaded, the commands wired), each load in a fresh tab.
  const loads = [];
  for (let i = 0; i < Number(values.loads); ++i) {
    const page = await browser.newPage();
    await page.setViewport({ width: 800, height: 700 });
    await page.goto(pathToFileURL(pagePath).href);
    await page.waitForFunction(() => document.documentElement.dataset.ready === 'true');
    await page.waitForFunction(() => performance.getEntriesByName('first-contentful-paint').length > 0);
    loads.push(
      await page.evaluate(() => {
        const ready = performance.getEntriesByName('kvg-ready')[0].startTime;
        const paint = performance.getEntriesByName('first-contentful-paint')[0].startTime;
        return Math.max(ready, paint);
      }),
    );
    await page.close();
  }
  console.log(`load to drawn and ready: median ${median(loads).toFixed(1)} ms of ${loads.length} (min ${Math.min(...loads).toFixed(1)}, max ${Math.max(...loads).toFixed(1)})`);

  // A click to the last figure written, alternating inputs so every click changes the texts.
  const page = await browser.newPage();
  await page.goto(pathToFileURL(pagePath).href);
  await page.waitForFunction(() => document.documentElement.dataset.ready === 'true');
  const clicks = await page.evaluate(async (count) => {
    const times = [];
    const button = document.getElementById('Calc1Btn');
    const last = document.getElementById('BattCapLbl');
    for (let i = 0; i < count; ++i) {
      document.getElementById('ImaxTxt').value = String(100 + (i % 50));
      document.getElementById('BattCapTxt').value = String(1000 + i);
      const done = new Promise((resolve) => {
        const watch = new MutationObserver(() => {
          watch.disconnect();
          resolve(performance.now());
        });
        watch.observe(last, { childList: true, characterData: true, subtree: true });
      });
      const start = performance.now();
      button.click();
      times.push((await done) - start);
    }
    return times;
  }, Number(values.clicks));
  console.log(`Calculate click to updated figures: median ${(median(clicks) * 1000).toFixed(0)} us of ${clicks.length} (max ${(Math.max(...clicks) * 1000).toFixed(0)} us; the browser's clock steps by 5 to 100 us)`);

  // The core call alone in Chromium: the core bundled on its own into a blank page.
  const { build } = await import('esbuild');
  const harness = await build({
    stdin: { contents: `import { loadCore } from './core.js'; globalThis.kvgLoadCore = loadCore;`, resolveDir: folder },
    bundle: true, format: 'iife', write: false, logLevel: 'error', define: { 'import.meta.url': 'undefined' },
  });
  const blank = await browser.newPage();
  await blank.addScriptTag({ content: harness.outputFiles[0].text });
  const perCall = await blank.evaluate(async (rounds) => {
    const core = await globalThis.kvgLoadCore();
    const samples = [];
    for (let r = 0; r < 5; ++r) {
      const start = performance.now();
      for (let i = 0; i < rounds; ++i) core.sizeIdeal(String(100 + (i % 50)), '1000', 720, 10680);
      samples.push(((performance.now() - start) / rounds) * 1000);
    }
    return samples.sort((a, b) => a - b)[2];
  }, 20000);
  console.log(`core.sizeIdeal alone in Chromium: median ${perCall.toFixed(2)} us per call (20000 calls x 5)`);
} finally {
  await browser.close();
}

