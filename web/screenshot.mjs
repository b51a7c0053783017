// Writes a PNG of the page as it opens, or after a calculation, of the
// window alone, or of the Parts panel for the inputs:
//   node web/screenshot.mjs PAGE OUT.png [--browser firefox] [--scale 2] [--width N] [--calc CURRENT CAPACITY]
//                           [--window | --parts]
import { pathToFileURL } from 'node:url';
import { parseArgs } from 'node:util';
import { launch } from './test/browsers.mjs';

const { values, positionals } = parseArgs({
  allowPositionals: true,
  options: {
    browser: { type: 'string', default: 'chromium' },
    scale: { type: 'string', default: '1' },
    width: { type: 'string', default: '800' },
    height: { type: 'string', default: '680' },
    calc: { type: 'boolean', default: false },
    window: { type: 'boolean', default: false },
    parts: { type: 'boolean', default: false },
  },
});
const [pagePath, out, current, capacity] = positionals;
const browser = await launch(values.browser);
try {
  const page = await browser.newPage();
  await page.setViewport({ width: Number(values.width), height: Number(values.height), deviceScaleFactor: Number(values.scale) });
  await page.goto(pathToFileURL(pagePath).href);
  await page.waitForFunction(() => document.documentElement.dataset.ready === 'true');
  // Firefox now and then never settles document.fonts.ready; its status does.
  await page.waitForFunction(() => document.fonts.status === 'loaded');
  if (values.calc) {
    await page.type('#ImaxTxt', current);
    await page.type('#BattCapTxt', capacity);
    await page.click('#Calc1Btn');
    await page.waitForFunction(() => document.getElementById('announcer').textContent !== '');
  }
  if (values.parts) {
    await page.click('#mnuPartsItem');
    await page.waitForFunction(() => document.getElementById('PartsPanel')?.hidden === false);
  }
  const target = values.window ? await page.$('#Form1') : values.parts ? await page.$('#PartsPanel') : page;
  await target.screenshot({ path: out });
} finally {
  await browser.close();
}
