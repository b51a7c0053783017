// Opens the built page in the browser the test run names, and reads the
// shared layout the page was built from.
import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';
import { pathToFileURL } from 'node:url';
import { launch } from './browsers.mjs';

export const browserName = process.env.KVG_BROWSER ?? 'chromium';
export const pagePath = process.env.KVG_WEB_PAGE ?? 'build/web/index.html';
export const pageUrl = pathToFileURL(pagePath).href;
export const form = JSON.parse(readFileSync(process.env.KVG_FORM_JSON ?? 'build/web-form/form.json', 'utf8'));
export const control = (name) => form.controls.find((c) => c.name === name);
// How much text a box takes, from the one place it is written.
export const kMaxTextLength = Number(
  readFileSync(new URL('../../form/input_limits.h', import.meta.url), 'utf8').match(/kMaxTextLength = (\d+);/)[1],
);
export const px = (twips) => twips / form.twipsPerPixel;

export const startBrowser = (options) => launch(browserName, options);

// A page opened from disk and ready for input; every address it asks for is
// kept, so a test can prove it fetched nothing from elsewhere.
export async function openPage(browser, { width = 800, height = 700, scale = 1, url = pageUrl, mobile = false } = {}) {
  const page = await browser.newPage();
  // Firefox takes the size of a phone but not its touch screen.
  const phone = mobile && browserName === 'chromium' ? { isMobile: true, hasTouch: true } : {};
  await page.setViewport({ width, height, deviceScaleFactor: scale, ...phone });
  const requests = [];
  page.on('request', (request) => requests.push(request.url()));
  const errors = [];
  page.on('pageerror', (error) => errors.push(error));
  const consoleMessages = [];
  page.on('console', (message) => consoleMessages.push([message.type(), message.text()]));
  await page.goto(url);
  await page.waitForFunction(() => document.documentElement.dataset.ready === 'true', { timeout: 10000 });
  // Firefox now and then never settles document.fonts.ready; its status does.
  await page.waitForFunction(() => document.fonts.status === 'loaded');
  page.kvg = { requests, errors, console: consoleMessages };
  return page;
}

// What a user sees of the window: every label's caption, box's text, the
// shown arrows and the bar, read in one step.
export function snapshot(page) {
  return page.evaluate((names) => {
    const texts = {};
    for (const name of names) {
      const el = document.getElementById(name);
      texts[name] = el instanceof HTMLInputElement || el instanceof HTMLSelectElement ? el.value : el.textContent;
    }
    const arrows = [...document.querySelectorAll('line[id^="Line2_"]')]
      .filter((line) => line.getAttribute('visibility') === 'visible')
      .map((line) => Number(line.id.slice(6)));
    const bar = document.getElementById('BattCapBarShape');
    return {
      texts,
      arrows,
      barTwips: Number(bar.dataset.widthTwips),
      barPixels: bar.getBoundingClientRect().width,
      dialog: document.getElementById('messageBox').open,
    };
  }, form.controls.filter((c) => ['label', 'textbox', 'list'].includes(c.kind)).map((c) => c.name));
}

export async function typeInto(page, name, text) {
  await page.$eval(`#${name}`, (el) => {
    el.value = '';
  });
  if (text !== '') await page.type(`#${name}`, text);
}

// Types both inputs, as a user would, and clicks Calculate.
export async function calculate(page, current, capacity) {
  await typeInto(page, 'ImaxTxt', current);
  await typeInto(page, 'BattCapTxt', capacity);
  await page.click('#Calc1Btn');
}

// The one box open now: its title, text (line breaks as "\n") and role.
export function openBox(page) {
  return page.evaluate(() => {
    const box = document.getElementById('messageBox');
    return {
      open: box.open,
      title: document.getElementById('messageTitle').textContent,
      text: document.getElementById('messageText').textContent,
      role: box.getAttribute('role'),
      buttons: [...box.querySelectorAll('button')].map((b) => b.textContent),
    };
  });
}

export async function closeBox(page) {
  await page.click('#messageOk');
  await page.waitForFunction(() => !document.getElementById('messageBox').open);
}

export async function waitForBox(page) {
  await page.waitForFunction(() => document.getElementById('messageBox').open);
  return openBox(page);
}

export function assertNoPageErrors(page) {
  assert.deepEqual(page.kvg.errors.map(String), []);
}
