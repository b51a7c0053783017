// The page as a web application: any screen width and zoom, its strict
// content security policy over HTTP, the design kept in the address and
// copied as text, what accessibility checkers and a screen reader find,
// the offline copy, printing from a phone, and no click lost to a box.
import assert from 'node:assert/strict';
import { spawnSync } from 'node:child_process';
import { mkdtempSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { createRequire } from 'node:module';
import { tmpdir } from 'node:os';
import { dirname, join } from 'node:path';
import { after, before, describe, test } from 'node:test';
import {
  assertNoPageErrors,
  browserName,
  calculate,
  closeBox,
  control,
  form,
  kMaxTextLength,
  openPage,
  pagePath,
  pageUrl,
  px,
  snapshot,
  startBrowser,
  waitForBox,
} from './page.mjs';
import { serve } from './server.mjs';

const kvgsize = process.env.KVGSIZE ?? 'build/cli/kvgsize';
const axeSource = readFileSync(createRequire(import.meta.url).resolve('axe-core/axe.min.js'), 'utf8');
const folder = dirname(pagePath);
const chromium = browserName === 'chromium';

let browser;
let server;
before(async () => {
  browser = await startBrowser();
  server = await serve(folder);
});
after(async () => {
  await browser?.close();
  await server?.close();
});

// What a reader of the narrow layout gets: the smallest text drawn (the
// height of a Range over it, which counts every transform), the lowest box
// or button, and whether anything reaches past the screen's edge.
function measure(page) {
  return page.evaluate(() => {
    const shown = (el) => el.getClientRects().length > 0 && getComputedStyle(el).visibility !== 'hidden';
    const texts = [];
    for (const el of document.querySelectorAll('#Form1 *, .actions *')) {
      if (!shown(el)) continue;
      for (const node of el.childNodes) {
        if (node.nodeType !== Node.TEXT_NODE || node.textContent.trim() === '') continue;
        texts.push([el.id || el.tagName, parseFloat(getComputedStyle(el).fontSize)]);
      }
    }
    const targets = [...document.querySelectorAll('#Form1 input, #Form1 button, .actions button')]
      .filter(shown)
      .map((el) => [el.id, el.getBoundingClientRect().height]);
    const widest = Math.max(...[...document.querySelectorAll('body *')].filter(shown).map((el) => el.getBoundingClientRect().right));
    return {
      texts,
      targets,
      scrollWidth: document.documentElement.scrollWidth,
      viewport: document.documentElement.clientWidth,
      widest,
      decimal: [...document.querySelectorAll('#Form1 input')].map((el) => el.inputMode),
    };
  });
}

// Where the shown arrow's tip lies across the chart, as a share of its width.
function arrowOnChart(page) {
  return page.evaluate(() => {
    const chart = document.getElementById('Image1').getBoundingClientRect();
    const shaft = [...document.querySelectorAll('line[id^="Line2_"]')].find((l) => l.getAttribute('visibility') === 'visible');
    const tip = shaft.getBoundingClientRect();
    return { share: (tip.left + tip.width / 2 - chart.left) / chart.width, above: chart.top - tip.bottom, chartWidth: chart.width };
  });
}

// A figure with a page of text after it, as long as a box takes: the
// capacity caption repeats it whole.
const kPasted = '1000' + 'x'.repeat(32763);

// A pasted text goes in at once, as ctrl+v puts it; then Calculate.
// What Copy puts on the clipboard, caught before it reaches the system's.
async function copiedDesign(page) {
  await page.evaluate(() => {
    window.copied = [];
    Object.defineProperty(navigator.clipboard, 'writeText', { value: async (text) => window.copied.push(text) });
  });
  await page.click('#copyDesign');
  await page.waitForFunction(() => window.copied.length === 1);
  const [text] = await page.evaluate(() => window.copied);
  return text;
}

async function pasteAndCalculate(page, current, capacity) {
  await page.evaluate((current, capacity) => {
    document.getElementById('ImaxTxt').value = current;
    document.getElementById('BattCapTxt').value = capacity;
  }, current, capacity);
  await page.click('#Calc1Btn');
}

describe(`the page as a web application in ${browserName}`, () => {
  for (const width of [375, 320]) {
    test(`at ${width} px it is one column: text of 14 px or more, 44 px targets, nothing sideways`, async () => {
      const page = await openPage(browser, { width, height: 700, scale: 2, mobile: true });
      let m = await measure(page);
      for (const [name, size] of m.texts) assert.ok(size >= 14, `${name} text is ${size} px`);
      for (const [name, height] of m.targets) assert.ok(height >= 44, `${name} is ${height} px tall`);
      assert.deepEqual(m.decimal, ['decimal', 'decimal', 'decimal']);
      assert.ok(m.scrollWidth <= m.viewport && m.widest <= m.viewport + 0.5, `page ${m.scrollWidth}, widest ${m.widest}, screen ${m.viewport}`);
      // Reading order: inputs, Calculate, results, the scale, then the chart.
      const order = ['Label1', 'ImaxTxt', 'Label2', 'BattCapTxt', 'Calc1Btn', 'SnsRCalcLbl', 'ACRLbl', 'BattCapLbl', 'BattCapBarShape', 'Label13', 'Image1'];
      const tops = await page.evaluate((names) => names.map((n) => document.getElementById(n).getBoundingClientRect().top), order);
      for (let i = 1; i < tops.length; ++i) assert.ok(tops[i] >= tops[i - 1], `${order[i]} comes below ${order[i - 1]}`);

      // A pasted page of digits wraps in its caption; still nothing sideways.
      await pasteAndCalculate(page, '100', kPasted);
      await page.waitForFunction(() => document.getElementById('BattCapLbl').textContent.length > 30000);
      m = await measure(page);
      assert.ok(m.scrollWidth <= m.viewport, `page ${m.scrollWidth} after a long input`);

      // The chart keeps its picture, scaled to the column, with the arrow on its segment.
      for (const [capacity, slot, from, to] of [['1000', 8, 519, 705], ['50', 4, 232, 300]]) {
        await calculate(page, '100', capacity);
        await page.waitForFunction((slot) => document.getElementById(`Line2_${slot}`).getAttribute('visibility') === 'visible', {}, slot);
        const arrow = await arrowOnChart(page);
        assert.ok(arrow.chartWidth <= width && arrow.chartWidth > width * 0.8, `chart ${arrow.chartWidth} px wide`);
        const x = arrow.share * 727;
        assert.ok(x >= from && x <= to, `slot ${slot} arrow at chart x ${x}`);
        assert.ok(arrow.above >= 0 && arrow.above < 10, `arrow tip ${arrow.above} px above the chart`);
      }
      // The bar spans its share of the scale's width.
      await calculate(page, '100', '500');
      const bar = await page.evaluate(() => {
        const scale = document.querySelector('.lines-scale').getBoundingClientRect();
        return [document.getElementById('BattCapBarShape').getBoundingClientRect().width, scale.width];
      });
      const share = (await snapshot(page)).barTwips / (10680 - 720);
      assert.ok(Math.abs(bar[0] - share * bar[1]) < 2, `bar ${bar[0]} of ${bar[1]}, share ${share}`);
      assertNoPageErrors(page);
      await page.close();
    });
  }

  test('the window shows at its own size where it fits, never scaled, and one column a pixel below', async () => {
    // The room left beside a scroll bar's place, which the page keeps either way.
    const wide = await openPage(browser, { width: 1280, height: 900 });
    const gutter = 1280 - (await wide.evaluate(() => document.documentElement.clientWidth));
    await wide.close();
    for (const [width, fits] of [[1280, true], [761 + gutter, true], [760 + gutter, false]]) {
      const page = await openPage(browser, { width, height: 900 });
      const [clientWidth, drawnWidth, labelTop, placed, scrollWidth] = await page.evaluate(() => {
        const client = document.getElementById('client');
        return [client.offsetWidth, client.getBoundingClientRect().width, document.getElementById('Label1').offsetTop,
          getComputedStyle(document.getElementById('ImaxTxt')).position, document.documentElement.scrollWidth];
      });
      if (fits) assert.deepEqual([clientWidth, drawnWidth, labelTop, placed], [759, 759, px(control('Label1').top), 'absolute'], `at ${width} px`);
      else assert.equal(placed, 'static', `at ${width} px the controls flow in one column`);
      assert.ok(scrollWidth <= width - gutter, `at ${width} px the page is ${scrollWidth} px wide`);
      await page.close();
    }
  });

  test('over HTTP under its own policy: everything runs, nothing is refused, no request fails', async () => {
    const page = await openPage(browser, { url: server.url });
    await calculate(page, '100', '1000');
    assert.equal((await snapshot(page)).texts.ACRLbl, 'Actual Full Scale ACR (mAh): 999.99');
    const refused = page.kvg.console.filter(([type, text]) => type === 'error' || /Content.Security.Policy/i.test(text));
    assert.deepEqual(refused, []);
    assert.deepEqual(server.served.filter(([, status]) => status !== 200), []);
    // Nothing is styled or scripted inline, so the policy needs no exception;
    // the page also declares it itself.
    const markup = readFileSync(pagePath, 'utf8');
    assert.doesNotMatch(markup, /<style|\sstyle=|<script>|\son[a-z]+=/);
    const { kPolicy } = await import('../policy.mjs');
    assert.equal(await page.$eval('meta[http-equiv="Content-Security-Policy"]', (meta) => meta.content), kPolicy);
    assert.equal(await page.$eval('#scriptMissing', (el) => el.hidden), true);
    await page.close();
  });

  test('a page whose script may not run says so', async () => {
    const blocked = await serve(folder, { policy: "default-src 'self'; script-src 'none'" });
    const page = await browser.newPage();
    await page.goto(blocked.url);
    await page.waitForFunction(() => getComputedStyle(document.getElementById('scriptMissing')).visibility === 'visible', { timeout: 8000 });
    const message = await page.$eval('#scriptMissing', (el) => [el.textContent, el.getBoundingClientRect().height]);
    assert.match(message[0], /script did not run/);
    assert.ok(message[1] > 20);
    await page.close();
    await blocked.close();
  });

  test('the design travels in the address: opened sized, rewritten by each Calculate, kept on reload, copied as text', async () => {
    const page = await openPage(browser, { url: `${pageUrl}#current=100&capacity=1000` });
    await page.waitForFunction(() => document.getElementById('ACRLbl').textContent.endsWith('999.99'));
    assert.deepEqual(await page.evaluate(() => [ImaxTxt.value, BattCapTxt.value]), ['100', '1000']);
    const steps = await page.evaluate(() => history.length);
    await calculate(page, '250', '3 000');
    await page.waitForFunction(() => document.getElementById('BattCapLbl').textContent.endsWith('3 000'));
    const sized = await snapshot(page);
    assert.equal(await page.evaluate(() => location.hash), '#current=250&capacity=3+000');
    assert.equal(await page.evaluate(() => history.length), steps);
    await page.reload();
    await page.waitForFunction(() => document.documentElement.dataset.ready === 'true');
    assert.deepEqual(await snapshot(page), sized);

    // Copy gives the inputs, every figure with its caption and unit, and the chosen M.
    const text = await copiedDesign(page);
    const lines = text.split('\n');
    for (const line of [
      'Maximum Current (mA): 250',
      'Battery Capacity (mAh): 3 000',
      `Sense Resistor (mOhm): ${sized.texts.SnsRCalcLbl.split(': ')[1]}`,
      sized.texts.PreSclrCalcLbl,
      sized.texts.ChrgLSBlbl,
      sized.texts.ACRLbl,
      sized.texts.BattCapLbl,
    ])
      assert.ok(lines.includes(line), `${JSON.stringify(line)} in\n${text}`);
    assert.ok(lines.includes('Chosen M: 1 (Arrow at the unlabelled first segment, M=1)'), text);
    assert.equal(await page.$eval('#copyStatus', (el) => el.textContent), 'Copied.');
    assertNoPageErrors(page);
    await page.close();
  });

  // A link that shows one capacity and sizes another is warned of; what the
  // page then shows and copies says the number used.
  for (const [encoded, shownAs, readsAs, acr] of [
    ['1%E2%80%8B000', '1\\u200b000', '1', '4.35'],
    ['%E2%80%AE0001', '\\u202e0001', '0', '4.35'],
  ]) {
    test(`a link with capacity=${encoded} says what it reads as, and copies it escaped`, async () => {
      // The page is ready once its first sizing's box is closed.
      const page = await browser.newPage();
      const errors = [];
      page.on('pageerror', (error) => errors.push(String(error)));
      await page.goto(`${pageUrl}#current=100&capacity=${encoded}`);
      const capacity = decodeURIComponent(encoded);
      const run = spawnSync(kvgsize, ['ideal', '100', capacity], { encoding: 'utf8' });
      const warning = run.stderr.split('\n')[0].replace(/^kvgsize: /, '');
      assert.ok(warning.startsWith(`A battery capacity of ${shownAs} mAh holds`), warning);
      assert.ok(warning.includes(`reads as ${readsAs} mAh`), warning);
      const box = await waitForBox(page);
      assert.ok(box.text.startsWith(warning), box.text);
      await closeBox(page);
      await page.waitForFunction(() => document.documentElement.dataset.ready === 'true');
      const sized = await snapshot(page);
      assert.equal(sized.texts.BattCapTxt, capacity);
      assert.equal(sized.texts.BattCapLbl, `Battery Capacity (mAh): ${readsAs}`);
      assert.equal(sized.texts.ACRLbl, `Actual Full Scale ACR (mAh): ${acr}`);

      const text = await copiedDesign(page);
      const lines = text.split('\n');
      assert.ok(lines.includes(`Battery Capacity (mAh): ${shownAs}`), text);
      assert.ok(lines.includes(`Battery Capacity (mAh): ${readsAs}`), text);
      // Only the address keeps the character, percent-encoded.
      assert.doesNotMatch(text, /[\u200b\u202e]/u);
      assert.deepEqual(errors, []);
      await page.close();
    });
  }

  // The links of a megabyte the browsers take: Firefox's refused rewrite of one
  // stopped the page, and a value set from a link skipped its box's bound.
  const kLongLinks = [
    ['240,000 stock values of 300', 'current=100&capacity=1000&stock=' + '300,'.repeat(240000), 'PartsStockTxt'],
    ['a stock list of 799,999 characters', 'current=100&capacity=1000&stock=' + '300,'.repeat(200000).slice(0, 799999), 'PartsStockTxt'],
    ['a capacity of 40,000 characters', 'current=100&capacity=1000' + 'x'.repeat(39996), 'BattCapTxt'],
  ];
  for (const [name, fragment, box] of kLongLinks) {
    test(`a link with ${name} is held to the box's bound, sized, and the page says so`, async () => {
      const page = await openPage(browser, { url: `${pageUrl}#${fragment}` });
      await page.waitForFunction(() => document.getElementById('ACRLbl').textContent.endsWith('999.99'));
      await page.click('#mnuPartsItem');
      await page.waitForFunction(() => document.getElementById('PartsPanel')?.hidden === false);
      const [length, bound, caption, said, address] = await page.evaluate((name) => {
        const box = document.getElementById(name);
        return [box.value.length, box.maxLength, box.labels[0].textContent.replace(/:\s*$/, ''),
          document.getElementById('linkStatus').textContent, location.href.length];
      }, box);
      assert.equal(bound, kMaxTextLength);
      assert.equal(length, bound);
      assert.ok(said.includes(caption) && said.includes(`first ${bound} characters`), said);
      // The address Calculate wrote holds only what the boxes hold.
      assert.ok(address < 10 * bound, `the address holds ${address} characters`);
      assertNoPageErrors(page);
      await page.close();
    });
  }

  test('an address the browser will not rewrite is said on the page, and the figures still come', async () => {
    const page = await openPage(browser);
    await page.click('#mnuPartsItem');
    await page.waitForFunction(() => document.getElementById('PartsPanel')?.hidden === false);
    // Every box full, of a character written in nine: more than either browser keeps in an address.
    await page.evaluate(() => {
      const fill = (box, figure) => {
        box.value = (figure + '\u20ac'.repeat(box.maxLength)).slice(0, box.maxLength);
      };
      fill(document.getElementById('ImaxTxt'), '100');
      fill(document.getElementById('BattCapTxt'), '1000');
      for (const box of document.querySelectorAll('#PartsPanel input')) fill(box, box.value);
    });
    const before = await page.evaluate(() => location.href);
    await page.click('#Calc1Btn');
    await page.waitForFunction(() => document.getElementById('ACRLbl').textContent.endsWith('999.99'));
    const [said, after] = await page.evaluate(() => [document.getElementById('linkStatus').textContent, location.href]);
    if (after === before) assert.match(said, /address could not be updated/);
    else assert.ok(after.length > 2e6 && said === '', `the address took ${after.length} characters; the page says ${said}`);
    // A Calculate the address takes again clears it.
    await page.$$eval('#PartsPanel input', (boxes) => boxes.forEach((box) => (box.value = '')));
    await calculate(page, '100', '1000');
    await page.waitForFunction(() => document.getElementById('linkStatus').textContent === '');
    assertNoPageErrors(page);
    await page.close();
  });

  // The first result goes into the page's first layout: nothing before it
  // makes the browser lay the page out or build what is not shown.
  test('a link\'s figures are written before the first focus, with the Parts panel still empty', async () => {
    for (const url of [`${pageUrl}#current=100&capacity=1000`, `${server.url}#current=100&capacity=1000`]) {
      const page = await browser.newPage();
      await page.evaluateOnNewDocument(() => {
        document.addEventListener('readystatechange', () => {
          if (document.readyState !== 'interactive') return;
          new MutationObserver((_, observer) => {
            observer.disconnect();
            globalThis.atFirstWrite = {
              focused: document.activeElement?.id ?? '',
              partsPanel: document.getElementById('PartsPanel')?.childElementCount ?? 0,
              resistor: document.getElementById('SnsRCalcLbl').textContent,
              bar: document.getElementById('BattCapBarShape').dataset.widthTwips ?? '',
            };
          }).observe(document.getElementById('Form1'), { childList: true, characterData: true, subtree: true });
        });
      });
      await page.goto(url);
      await page.waitForFunction(() => document.documentElement.dataset.ready === 'true', { timeout: 10000 });
      const first = await page.evaluate(() => globalThis.atFirstWrite);
      // Every figure of the sizing is in by the first write the page sees.
      assert.deepEqual(first, { focused: '', partsPanel: 0, resistor: 'Sense Resistor (mOhm): 278.53', bar: first.bar }, url);
      assert.ok(Number(first.bar) > 0 && Number(first.bar) < control('BattCapBarShape').width, `bar ${first.bar} at ${url}`);
      // The focus lands in the first box all the same, and the panel fills when it opens.
      assert.equal(await page.evaluate(() => document.activeElement.id), 'ImaxTxt');
      await page.click('#mnuPartsItem');
      await page.waitForFunction(() => document.getElementById('PartsPanel').querySelector('#PartsTable') !== null);
      await page.close();
    }
  });

  test('axe finds nothing at load, after a sizing and with a box open', async () => {
    for (const width of [800, 375]) {
      const page = await openPage(browser, { width });
      // Evaluated by the driver, which the page's policy does not govern.
      await page.evaluate(axeSource);
      const check = async (moment) => {
        const result = await page.evaluate(async () => {
          const r = await axe.run(document, { resultTypes: ['violations'] });
          return r.violations.map((v) => `${v.id} (${v.impact}): ${v.nodes.map((n) => n.target.join(' ')).join(', ')}`);
        });
        assert.deepEqual(result, [], `${moment} at ${width} px`);
      };
      await check('at load');
      await calculate(page, '100', '1000');
      await page.waitForFunction(() => document.getElementById('announcer').textContent !== '');
      await check('after a sizing');
      await page.click('#mnuHelpItem');
      await waitForBox(page);
      await check('with a box open');
      await closeBox(page);
      await page.close();
    }
  });

  test('the menu bar is reached by Tab and walked with the arrow keys', async () => {
    const page = await openPage(browser);
    const focused = () => page.evaluate(() => document.activeElement.id);
    await page.keyboard.down('Shift');
    await page.keyboard.press('Tab');
    await page.keyboard.up('Shift');
    assert.equal(await focused(), 'mnuEquationsItem');
    await page.keyboard.press('ArrowRight');
    assert.equal(await focused(), 'mnuHelpItem');
    await page.keyboard.press('ArrowRight');
    assert.equal(await focused(), 'mnuPartsItem');
    await page.keyboard.press('ArrowRight');
    assert.equal(await focused(), 'mnuEquationsItem');
    await page.keyboard.press('End');
    assert.equal(await focused(), 'mnuPartsItem');
    await page.keyboard.press('ArrowLeft');
    assert.equal(await focused(), 'mnuHelpItem');
    await page.keyboard.press('Enter');
    assert.equal((await waitForBox(page)).title, form.boxes.mnuHelpItem.title);
    await page.keyboard.press('Escape');
    await page.waitForFunction(() => !document.getElementById('messageBox').open);
    // The last item used is the one Tab comes back to.
    assert.deepEqual(await page.$$eval('[role="menuitem"]', (items) => items.map((i) => i.tabIndex)), [-1, 0, -1]);
    await page.close();
  });

  test('captions keep every letter under the text-spacing override', async () => {
    for (const width of [1280, 375]) {
      const page = await openPage(browser, { width });
      await calculate(page, '100', '1000');
      // The override readers apply, as a constructed sheet (the policy allows no <style>).
      await page.evaluate(() => {
        const sheet = new CSSStyleSheet();
        sheet.replaceSync('* { line-height: 1.5 !important; letter-spacing: 0.12em !important; word-spacing: 0.16em !important; } p { margin-bottom: 2em !important; }');
        document.adoptedStyleSheets = [sheet];
      });
      const clipped = await page.evaluate(() => {
        const out = [];
        // The version label's last row lies past the window's edge by design.
        for (const el of document.querySelectorAll('#client .label:not([hidden]):not(#Label16)')) {
          if (el.closest('[hidden]')) continue;
          const range = document.createRange();
          range.selectNodeContents(el);
          const text = range.getBoundingClientRect();
          for (let box = el; box && box !== document.body; box = box.parentElement) {
            if (getComputedStyle(box).overflow === 'visible') continue;
            const r = box.getBoundingClientRect();
            if (text.left < r.left - 0.5 || text.right > r.right + 0.5 || text.top < r.top - 0.5 || text.bottom > r.bottom + 0.5)
              out.push(`${el.id} clipped by ${box.id || box.className}`);
          }
        }
        return out;
      });
      assert.deepEqual(clipped, [], `at ${width} px`);
      await page.close();
    }
  });

  test('the live region reads the figures once, and names a pasted page of digits by its length', async () => {
    const page = await openPage(browser);
    await pasteAndCalculate(page, '100', kPasted);
    await page.waitForFunction(() => document.getElementById('announcer').textContent !== '');
    const said = await page.$eval('#announcer', (el) => el.textContent);
    assert.ok(said.length < 400, `${said.length} characters read`);
    assert.match(said, /Battery Capacity \(mAh\): 1000x{10}.*\(32791 characters\)/);
    for (const caption of ['Sense Resistor (mOhm): ', 'Pre-Scaler M: ', 'Charge LSB (uAh): ', 'Actual Full Scale ACR (mAh): '])
      assert.equal(said.split(caption).length, 2, `${caption} once in ${said}`);
    await page.close();
  });

  test('a click right after a box closes, before its close event, runs', async () => {
    const page = await openPage(browser);
    // A failure's warning box, closed, then Calculate at once, in one task.
    await calculate(page, 'abc', '1000');
    await waitForBox(page);
    await page.evaluate(() => {
      document.getElementById('ImaxTxt').value = '100';
      document.getElementById('messageOk').click();
      document.getElementById('Calc1Btn').click();
    });
    await page.waitForFunction(() => document.getElementById('ACRLbl').textContent.endsWith('999.99'), { timeout: 3000 });
    // And after a menu box, the next box opens and stays open.
    await page.click('#mnuHelpItem');
    await waitForBox(page);
    await page.evaluate(() => {
      document.getElementById('messageOk').click();
      document.getElementById('mnuEquationsItem').click();
    });
    await new Promise((resolve) => setTimeout(resolve, 200));
    const box = await waitForBox(page);
    assert.equal(box.title, form.boxes.mnuEquationsItem.title);
    await closeBox(page);
    assertNoPageErrors(page);
    await page.close();
  });

  test('printed from a phone-sized window: one page with the chart', async () => {
    const page = await openPage(browser, { width: 375, height: 667, mobile: true });
    await calculate(page, '100', '1000');
    const scratch = mkdtempSync(join(tmpdir(), 'kvg-print-'));
    try {
      for (const format of ['A4', 'Letter']) {
        const file = join(scratch, `${format}.pdf`);
        writeFileSync(file, await page.pdf({ format, printBackground: true }));
        const info = spawnSync('pdfinfo', [file], { encoding: 'utf8' });
        assert.match(info.stdout, /^Pages:\s+1$/m, `${format}: ${info.stdout}${info.stderr}`);
        // The chart is in it, as a picture of its shape (the browser may resample it).
        const images = spawnSync('pdfimages', ['-list', file], { encoding: 'utf8' }).stdout.trim().split('\n').slice(2);
        const chart = images.map((row) => row.trim().split(/\s+/).slice(3, 5).map(Number)).find(([w, h]) => w >= 700 && Math.abs(w / h - 727 / 242) < 0.03);
        assert.ok(chart, `${format}: ${images.join('\n')}`);
      }
    } finally {
      rmSync(scratch, { recursive: true, force: true });
    }
    await page.close();
  });

  test('over HTTP it names its icons and manifest, and asks for no missing file', async () => {
    const page = await openPage(browser, { url: server.url });
    await page.waitForFunction(() => document.querySelector('link[rel="manifest"]'));
    const manifest = await (await fetch(new URL('manifest.webmanifest', server.url))).json();
    assert.equal(manifest.name, form.title);
    assert.deepEqual(manifest.icons.map((icon) => icon.sizes).sort(), ['192x192', '512x512']);
    for (const icon of manifest.icons) {
      const png = Buffer.from(await (await fetch(new URL(icon.src, server.url))).arrayBuffer());
      const [w, h] = [png.readUInt32BE(16), png.readUInt32BE(20)];
      assert.equal(`${w}x${h}`, icon.sizes);
    }
    // An id, and an icon a launcher may cut to its own shape.
    assert.equal(manifest.id, './');
    assert.deepEqual(manifest.icons.filter((icon) => icon.purpose === 'maskable').map((icon) => icon.sizes), ['512x512']);
    if (chromium) {
      const session = await page.createCDPSession();
      assert.deepEqual((await session.send('Page.getInstallabilityErrors')).installabilityErrors, []);
    }
    assert.equal((await fetch(new URL('favicon.ico', server.url))).status, 200);
    assert.deepEqual(server.served.filter(([, status]) => status !== 200), []);
    await page.close();
  });

  test('it describes itself, asks for the chart first, and picks each picture by the width it is shown at', async () => {
    const page = await openPage(browser);
    const [description, priority] = await page.evaluate(() => [
      document.querySelector('meta[name="description"]')?.content ?? '',
      document.getElementById('Image1').getAttribute('fetchpriority'),
    ]);
    assert.ok(description.length > 50 && description.length < 160, description);
    assert.equal(priority, 'high');
    await page.close();
    // A phone at 1.75x shows the chart 351 px wide, 614 device pixels: the 1x file is enough.
    for (const [width, scale, mobile, chart] of [[375, 1.75, true, 'chart.png'], [375, 3, true, 'chart@2x.png'], [1280, 1.75, false, 'chart@2x.png'], [1280, 1, false, 'chart.png']]) {
      const shown = await openPage(browser, { width, scale, mobile });
      await shown.waitForFunction(() => document.getElementById('Image1').complete);
      const source = await shown.$eval('#Image1', (image) => image.currentSrc.split('/').pop());
      assert.equal(source, chart, `at ${width} px and ${scale}x`);
      await shown.close();
    }
  });

  test('the policy also holds <base> and form submissions, and the message box still closes', async () => {
    const page = await openPage(browser, { url: server.url });
    const outcome = await page.evaluate(async () => {
      const violations = [];
      document.addEventListener('securitypolicyviolation', (event) => violations.push(event.effectiveDirective));
      const before = document.baseURI;
      const base = document.createElement('base');
      base.href = 'https://elsewhere.invalid/';
      document.head.prepend(base);
      const moved = document.baseURI !== before;
      base.remove();
      const form = document.createElement('form');
      form.action = 'other.html';
      form.method = 'get';
      document.body.append(form);
      // Firefox also throws on the refused submission.
      try {
        form.submit();
      } catch {}
      await new Promise((resolve) => setTimeout(resolve, 300));
      return { moved, violations, at: location.pathname };
    });
    assert.equal(outcome.moved, false);
    assert.ok(outcome.violations.includes('base-uri') && outcome.violations.includes('form-action'), outcome.violations.join());
    assert.equal(outcome.at, '/');
    await page.click('#mnuHelpItem');
    await waitForBox(page);
    await closeBox(page);
    assert.ok(!server.served.some(([path]) => path === '/other.html'));
    await page.close();
  });

  test('printed with the focus in a box, it shows no focus ring and no caret', async () => {
    const page = await openPage(browser);
    await calculate(page, '100', '1000');
    await page.focus('#ImaxTxt');
    const scratch = mkdtempSync(join(tmpdir(), 'kvg-print-'));
    const picture = async (name) => {
      const file = join(scratch, `${name}.pdf`);
      writeFileSync(file, await page.pdf({ format: 'A4', printBackground: true }));
      const run = spawnSync('pdftoppm', ['-png', '-r', '96', '-f', '1', '-l', '1', file, join(scratch, name)], { encoding: 'utf8' });
      assert.equal(run.status, 0, run.stderr);
      return readFileSync(join(scratch, `${name}-1.png`));
    };
    try {
      const focused = await picture('focused');
      assert.equal(await page.evaluate(() => document.activeElement.id), 'ImaxTxt');
      await page.evaluate(() => document.activeElement.blur());
      assert.ok(focused.equals(await picture('blurred')), 'the page prints the same with the focus in a box as without');
    } finally {
      rmSync(scratch, { recursive: true, force: true });
    }
    await page.close();
  });

  if (chromium) {
    test('opens with no autofocus warning, and a box still gives its OK button the focus', async () => {
      const page = await openPage(browser);
      // The start focuses ImaxTxt; a candidate for autofocus beside it is blocked,
      // with a warning whenever the script runs before the first frame.
      assert.deepEqual(await page.$$eval('[autofocus]', (all) => all.map((el) => el.id)), []);
      for (let load = 0; load < 5; ++load) {
        await page.reload();
        await page.waitForFunction(() => document.documentElement.dataset.ready === 'true');
      }
      await page.evaluate(() => new Promise((resolve) => requestAnimationFrame(() => requestAnimationFrame(resolve))));
      await page.click('#mnuHelpItem');
      await waitForBox(page);
      assert.equal(await page.evaluate(() => document.activeElement.id), 'messageOk');
      await closeBox(page);
      assert.deepEqual(page.kvg.console.filter(([, text]) => /autofocus/i.test(text)), []);
      await page.close();
    });

    test('under forced colours the bar takes the system\'s text colour', async () => {
      const page = await openPage(browser);
      await (await page.createCDPSession()).send('Emulation.setEmulatedMedia', { features: [{ name: 'forced-colors', value: 'active' }] });
      await calculate(page, '100', '1000');
      const [bar, system] = await page.evaluate(() => {
        const probe = document.createElement('div');
        probe.className = 'offscreen';
        probe.style.setProperty('color', 'CanvasText');
        document.body.append(probe);
        return [getComputedStyle(document.getElementById('BattCapBarShape')).backgroundColor, getComputedStyle(probe).color];
      });
      assert.equal(bar, system);
      await page.close();
    });

    test('under forced colours the bar and the arrow still show', async () => {
      const page = await openPage(browser);
      await (await page.createCDPSession()).send('Emulation.setEmulatedMedia', { features: [{ name: 'forced-colors', value: 'active' }] });
      await calculate(page, '100', '1000');
      for (const selector of ['#BattCapBarShape', '#Line2_8', '#Line1']) {
        const box = await page.$eval(selector, (el) => {
          const r = el.getBoundingClientRect();
          return { x: r.x - 2, y: r.y - 2, width: r.width + 4, height: r.height + 4 };
        });
        const shown = await page.screenshot({ clip: box });
        await page.$eval(selector, (el) => el.style.setProperty('visibility', 'hidden'));
        const hidden = await page.screenshot({ clip: box });
        await page.$eval(selector, (el) => el.style.removeProperty('visibility'));
        assert.ok(!shown.equals(hidden), `${selector} is drawn under forced colours`);
      }
      await page.close();
    });

    test('after one visit over HTTP it opens and sizes with no network', async () => {
      const context = await browser.createBrowserContext();
      const page = await context.newPage();
      await page.goto(`${server.url}#current=100&capacity=1000`);
      await page.waitForFunction(() => document.documentElement.dataset.ready === 'true');
      await page.evaluate(async () => {
        await navigator.serviceWorker.ready;
        if (!navigator.serviceWorker.controller)
          await new Promise((resolve) => navigator.serviceWorker.addEventListener('controllerchange', resolve, { once: true }));
      });
      await page.setOfflineMode(true);
      await page.reload();
      await page.waitForFunction(() => document.documentElement.dataset.ready === 'true');
      await page.waitForFunction(() => document.getElementById('ACRLbl').textContent.endsWith('999.99'));
      const pictures = await page.$$eval('img', (images) => images.map((image) => image.naturalWidth));
      assert.ok(pictures.every((width) => width > 0), `pictures ${pictures}`);
      await context.close();
    });
  }

  test('from disk it runs with no service worker and no manifest fetched', async () => {
    const page = await openPage(browser);
    await calculate(page, '100', '1000');
    const state = await page.evaluate(async () => [
      location.protocol,
      (await navigator.serviceWorker?.getRegistrations?.().catch(() => []))?.length ?? 0,
      document.querySelector('link[rel="manifest"]') === null,
    ]);
    assert.deepEqual(state, ['file:', 0, true]);
    assert.deepEqual(page.kvg.console.filter(([type]) => type === 'error'), []);
    await page.close();
  });
});
