// Measures the web page: what it weighs, how soon its first result comes
// against the same page with its script removed, in Chromium and Firefox,
// from file:// and over HTTP, and how long one Calculate takes.
//   node bench/web_bench.mjs build/web/index.html            all figures
//   node bench/web_bench.mjs --weight-only --max-bytes N --max-first-bytes M PAGE
//                                                            the weights, failing above N or M
// The weight is everything the page's folder holds before compression: what
// a first load fetches, and what the offline copy then keeps beside it. The
// first bytes are what a browser reads before the first result: the page,
// its style sheet and its script.
import { mkdirSync, readdirSync, readFileSync, statSync, writeFileSync, copyFileSync, rmSync } from 'node:fs';
import { dirname, join } from 'node:path';
import { pathToFileURL } from 'node:url';
import { parseArgs } from 'node:util';

const { values, positionals } = parseArgs({
  allowPositionals: true,
  options: {
    'weight-only': { type: 'boolean', default: false },
    // The first result alone, without the click and the core call.
    'load-only': { type: 'boolean', default: false },
    'max-bytes': { type: 'string' },
    'max-first-bytes': { type: 'string' },
    loads: { type: 'string', default: '20' },
    clicks: { type: 'string', default: '200' },
    browsers: { type: 'string', default: 'chromium,firefox' },
    // Serve with no policy header, for a page from before it had one.
    'no-policy': { type: 'boolean', default: false },
  },
});
const pagePath = positionals[0] ?? 'build/web/index.html';
const folder = dirname(pagePath);
const median = (list) => [...list].sort((a, b) => a - b)[Math.floor(list.length / 2)];
const size = (file) => statSync(join(folder, file)).size;

function weight() {
  const html = readFileSync(pagePath, 'utf8');
  const named = (pattern) => [...html.matchAll(pattern)].map((m) => m[1]);
  const first = [pagePath.split('/').pop(), ...named(/<script[^>]* src="([^"]+)"/g), ...named(/<link rel="stylesheet" href="([^"]+)"/g)];
  const oneX = named(/<img[^>]* src="([^"]+)"/g);
  const twoX = named(/srcset="[^"]*?([^", ]+) \d+[wx]"/g);
  const sum = (files) => files.reduce((total, file) => total + size(file), 0);
  const all = readdirSync(folder);
  const noExternal = !/\b(src|href)="(https?:)?\/\//.test(html);
  return { first: sum(first), at1x: sum(first) + sum(oneX), at2x: sum(first) + sum(twoX), all: sum(all), files: all.length, noExternal };
}

const w = weight();
console.log(`weight: first bytes (page, style sheet, script) ${w.first} B; a first load ${w.at1x} B at 1x, ${w.at2x} B at 2x; the whole folder (the offline copy) ${w.all} B in ${w.files} files`);
if (!w.noExternal) {
  console.error('the page names something outside its folder');
  process.exit(1);
}
let over = false;
if (values['max-bytes'] !== undefined && w.all > Number(values['max-bytes'])) {
  console.error(`the page's folder holds ${w.all} B, more than ${values['max-bytes']} B`);
  over = true;
}
if (values['max-first-bytes'] !== undefined && w.first > Number(values['max-first-bytes'])) {
  console.error(`a browser reads ${w.first} B before the first result, more than ${values['max-first-bytes']} B`);
  over = true;
}
if (over) process.exit(1);
if (values['weight-only']) process.exit(0);

const { launch } = await import('../web/test/browsers.mjs');
{
  // The first result: navigation start to the later of the first paint and
  // the figures of a design in the address written (the page's kvg-ready
  // mark). The floor: the same page with its script removed, first paint.
  const bare = join(folder, '..', 'web-noscript');
  rmSync(bare, { recursive: true, force: true });
  mkdirSync(bare);
  for (const file of readdirSync(folder)) copyFileSync(join(folder, file), join(bare, file));
  writeFileSync(join(bare, 'index.html'), readFileSync(pagePath, 'utf8').replace(/<script[^>]*>[\s\S]*?<\/script>/, ''));
  const { serve } = await import('../web/test/server.mjs');
  const policy = values['no-policy'] ? { policy: '' } : {};
  const servers = [await serve(folder, policy), await serve(bare, policy)];
  const design = '#current=100&capacity=1000';
  const urls = {
    file: [pathToFileURL(pagePath).href + design, pathToFileURL(join(bare, 'index.html')).href],
    http: [servers[0].url + design, servers[1].url],
  };
  const firstPaint = () => performance.getEntriesByType('paint').find((entry) => entry.name === 'first-contentful-paint')?.startTime;
  // Once the page is parsed, the first text written into the window is the
  // result; the frame that follows it is the first that can show it.
  const watchResult = () => {
    document.addEventListener('readystatechange', () => {
      if (document.readyState !== 'interactive') return;
      const window = document.getElementById('Form1');
      if (!window) return;
      new MutationObserver((_, observer) => {
        observer.disconnect();
        // The clock as the frame's work starts: a frame's own timestamp may
        // be older than the write, on a busy machine.
        requestAnimationFrame(() => {
          globalThis.kvgBenchFrame = performance.now();
        });
      }).observe(window, { childList: true, characterData: true, subtree: true });
    });
  };
  for (const name of values.browsers.split(',')) {
    const browser = await launch(name);
    try {
      for (const transport of ['file', 'http']) {
        const times = [[], []];
        const written = [];
        for (let i = 0; i < Number(values.loads); ++i) {
          for (const [which, url] of urls[transport].entries()) {
            // Every load in a fresh context: nothing cached from the one before.
            const context = await browser.createBrowserContext();
            const page = await context.newPage();
            await page.setViewport({ width: 800, height: 700 });
            await page.evaluateOnNewDocument(watchResult);
            await page.goto(url);
            if (which === 0) await page.waitForFunction(() => globalThis.kvgBenchFrame !== undefined);
            await page.waitForFunction(firstPaint);
            const [paint, frame] = await page.evaluate(() => [
              performance.getEntriesByType('paint').find((entry) => entry.name === 'first-contentful-paint').startTime,
              globalThis.kvgBenchFrame ?? 0,
            ]);
            times[which].push(Math.max(paint, frame));
            if (which === 0) written.push(frame <= paint);
            await context.close();
          }
        }
        const [page, floor] = times.map(median);
        const ratios = times[0].map((time, i) => time / times[1][i]);
        console.log(
          `${name} ${transport}: first result visible ${page.toFixed(1)} ms, without the script ${floor.toFixed(1)} ms, ` +
            `ratio ${(page / floor).toFixed(2)} (rounds' own ${median(ratios).toFixed(2)}; medians of ${times[0].length}; ` +
            `result in the first paint in ${written.filter(Boolean).length})`,
        );
      }
    } finally {
      await browser.close();
    }
  }
  await Promise.all(servers.map((server) => server.close()));
  rmSync(bare, { recursive: true, force: true });
  if (values['load-only']) process.exit(0);

  const browser = await launch('chromium');
  try {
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
    stdin: { contents: `import { loadCore } from './core.js'; globalThis.kvgLoadCore = loadCore;`, resolveDir: join(folder, '..', 'wasm') },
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
}

