// The offline copy over HTTP, from a host that sends Last-Modified and no
// Cache-Control: a returning visitor, with the browser's profile kept between
// launches, gets a new build on the first visit after it is deployed at the
// same address, and the copy it keeps answers only for the page's own
// addresses, only when the network fails.
import assert from 'node:assert/strict';
import { cpSync, mkdtempSync, readdirSync, readFileSync, rmSync, utimesSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { dirname, join } from 'node:path';
import { after, describe, test } from 'node:test';
import { browserName, pagePath, startBrowser } from './page.mjs';
import { serve } from './server.mjs';

const scratch = mkdtempSync(join(tmpdir(), 'kvg-deploy-'));
after(() => rmSync(scratch, { recursive: true, force: true, maxRetries: 10, retryDelay: 100 }));

const site = join(scratch, 'site');
const profile = join(scratch, 'profile');
const kDay = 24 * 3600 * 1000;

// The built page as a host holds it, its files dated `age` ago.
function deploy(folder, age) {
  cpSync(folder, site, { recursive: true });
  const when = new Date(Date.now() - age);
  for (const file of readdirSync(site)) utimesSync(join(site, file), when, when);
}

// A second build of the same page: other markup, another script, a new worker.
function secondBuild() {
  const next = join(scratch, 'next');
  cpSync(dirname(pagePath), next, { recursive: true });
  const edit = (file, change) => writeFileSync(join(next, file), change(readFileSync(join(next, file), 'utf8')));
  edit('index.html', (html) => html.replace('<head>', '<head>\n<meta name="kvg-build" content="2">'));
  edit('app.js', (script) => `${script};document.documentElement.dataset.build = '2';\n`);
  let version;
  edit('sw.js', (worker) => worker.replace(/const kVersion = "([0-9a-f]+)"/, (_, old) => {
    version = `${old.slice(0, 8)}00000002`;
    return `const kVersion = "${version}"`;
  }));
  assert.ok(version, 'the worker names its version');
  const files = JSON.parse(readFileSync(join(next, 'sw.js'), 'utf8').match(/const kFiles = (\[[^\]]*\])/)[1]);
  return { folder: next, version, files };
}

// Which build the page shows: its markup's and its script's.
const shownBuild = (page) =>
  page.evaluate(() => [document.querySelector('meta[name="kvg-build"]')?.content ?? '1', document.documentElement.dataset.build ?? '1']);

async function openReady(page, url) {
  await page.goto(url);
  await page.waitForFunction(() => document.documentElement.dataset.ready === 'true', { timeout: 15000 });
}

// The page is under a worker that has kept exactly this version's files.
async function keptVersion(page, version) {
  await page.waitForFunction(
    async (name) => navigator.serviceWorker.controller !== null && (await caches.keys()).join() === name,
    { timeout: 15000, polling: 100 },
    `kvgcalc-${version}`,
  );
}

describe(`the offline copy in ${browserName}`, () => {
  test('a deploy at the same address shows on the first visit after it, and is what the copy then keeps', async () => {
    deploy(dirname(pagePath), 10 * kDay);
    const firstVersion = readFileSync(join(site, 'sw.js'), 'utf8').match(/const kVersion = "([0-9a-f]+)"/)[1];
    const server = await serve(site, { lastModified: true });
    let browser;
    try {
      browser = await startBrowser({ profile });
      let page = await browser.newPage();
      await openReady(page, server.url);
      await keptVersion(page, firstVersion);
      // A second visit, for the browser to hold the files in its HTTP cache too.
      await openReady(page, server.url);
      assert.deepEqual(await shownBuild(page), ['1', '1']);
      await browser.close();
      browser = null;

      const next = secondBuild();
      deploy(next.folder, 0);
      const asked = server.served.length;
      browser = await startBrowser({ profile });
      page = await browser.newPage();
      await openReady(page, server.url);
      assert.deepEqual(await shownBuild(page), ['2', '2'], 'the first visit after the deploy shows the new build');
      await keptVersion(page, next.version);
      // The new worker fetched every file it keeps from the host.
      const fetched = new Set(server.served.slice(asked).map(([path]) => path.slice(1) || './'));
      assert.deepEqual(next.files.filter((file) => !fetched.has(file)), []);

      // Online, another file on the host is that file, and a query on the page is the page.
      writeFileSync(join(site, 'other.html'), '<!DOCTYPE html><title>Other</title><p id="other">Another page</p>\n');
      await page.goto(`${server.url}other.html`);
      assert.equal(await page.$eval('#other', (el) => el.textContent), 'Another page');
      await openReady(page, `${server.url}index.html?from=mail#current=100&capacity=1000`);
      await page.waitForFunction(() => document.getElementById('ACRLbl').textContent.endsWith('999.99'));

      // With the host gone, the page and its files come from the copy, all of the new build.
      await server.close();
      await openReady(page, `${server.url}#current=100&capacity=1000`);
      await page.waitForFunction(() => document.getElementById('ACRLbl').textContent.endsWith('999.99'));
      assert.deepEqual(await shownBuild(page), ['2', '2'], 'the copy kept offline is the new build');
      const pictures = await page.$$eval('img', (images) => images.map((image) => image.naturalWidth));
      assert.ok(pictures.every((width) => width > 0), `pictures ${pictures}`);
      // The Parts table's sizing, read only when the panel first opens, comes from the copy too.
      assert.equal(await page.evaluate(() => typeof self.kvgPartsCore), 'undefined');
      await page.click('#mnuPartsItem');
      await page.waitForFunction(() => document.querySelectorAll('#PartsTable tbody tr').length > 0,
        { timeout: 15000, polling: 100 });
      assert.equal(await page.$eval('.parts-failure', (el) => el.hidden || el.textContent === ''), true);
      // An address that is not the page is not answered with the calculator.
      for (const address of ['nothere.html', 'other.html']) {
        await page.goto(`${server.url}${address}`).catch(() => {});
        assert.equal(await page.evaluate(() => document.getElementById('Form1') !== null).catch(() => false), false, address);
      }
    } finally {
      await browser?.close();
      await server.close();
    }
  });
});
