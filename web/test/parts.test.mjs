// The Parts panel: opened from the menu bar by mouse and keyboard, the same
// candidates and figures as kvgsize parts, cell by cell, following the
// inputs as they are typed, failing as the window's sizing fails, read by a
// screen reader as a table, at a phone's width and on paper.
import assert from 'node:assert/strict';
import { spawnSync } from 'node:child_process';
import { cpSync, mkdtempSync, readFileSync, renameSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { dirname, join } from 'node:path';
import { pathToFileURL } from 'node:url';
import { createRequire } from 'node:module';
import { after, before, describe, test } from 'node:test';
import {
  assertNoPageErrors,
  browserName,
  calculate,
  pagePath,
  pageUrl,
  closeBox,
  kMaxTextLength,
  openPage,
  snapshot,
  startBrowser,
  typeInto,
  waitForBox,
} from './page.mjs';

const kvgsize = process.env.KVGSIZE ?? 'build/cli/kvgsize';
const axeSource = readFileSync(createRequire(import.meta.url).resolve('axe-core/axe.min.js'), 'utf8');

let browser;
before(async () => {
  browser = await startBrowser();
});
after(async () => {
  await browser?.close();
});

const panelOpen = (page) => page.$eval('#PartsPanel', (panel) => !panel.hidden);
const focused = (page) => page.evaluate(() => document.activeElement?.id ?? '');

async function openParts(page) {
  await page.click('#mnuPartsItem');
  await page.waitForFunction(() => document.getElementById('PartsPanel')?.hidden === false);
}

async function altShift(page, key) {
  await page.keyboard.down('Alt');
  await page.keyboard.down('Shift');
  await page.keyboard.press(`Key${key}`);
  await page.keyboard.up('Shift');
  await page.keyboard.up('Alt');
}

// The panel's inputs by key, as kvgsize's options take them.
function options({ peak, stock, tolerance, tcr, tmin = '-20', tmax = '60' } = {}) {
  const out = [];
  if (peak) out.push('--peak', peak);
  if (stock) out.push('--stock', stock);
  if (tolerance) out.push('--tolerance', tolerance);
  if (tcr) out.push('--tcr', tcr);
  out.push('--temperature', `${tmin}:${tmax}`);
  return out;
}

function kvgsizeParts(args) {
  const plain = spawnSync(kvgsize, ['parts', ...args], { encoding: 'utf8' });
  const json = spawnSync(kvgsize, ['--json', 'parts', ...args], { encoding: 'utf8' });
  assert.equal(plain.status, 0, plain.stderr);
  return { plain: plain.stdout.split('\n'), json: JSON.parse(json.stdout) };
}

// Everything the panel shows, read in one step.
function shownParts(page) {
  return page.evaluate(() => {
    const panel = document.getElementById('PartsPanel');
    const drawn = (selector) => {
      const el = panel.querySelector(selector);
      return el && !el.hidden ? el.textContent : null;
    };
    return {
      ideal: drawn('.parts-ideal'),
      idealField: panel.querySelector('[data-field="IdealResistor"]').textContent,
      failure: drawn('.parts-failure'),
      waiting: drawn('.parts-waiting'),
      tableShown: !panel.querySelector('.parts-scroll').hidden,
      rows: [...panel.querySelectorAll('#PartsTable tbody tr')].map((row) => ({
        series: row.dataset.series,
        side: row.dataset.side,
        cells: [...row.cells].map((cell) => [cell.dataset.field, cell.textContent]),
      })),
      accuracy: panel.querySelector('.parts-accuracy').hidden
        ? null
        : [...panel.querySelectorAll('.parts-budget div')].map((item) => [
            item.querySelector('dd').dataset.field,
            item.querySelector('dt').textContent,
            item.querySelector('dd').textContent,
          ]),
      notes: drawn('.parts-notes') === null ? [] : [...panel.querySelectorAll('.parts-notes li')].map((li) => li.textContent),
      text: panel.innerText,
    };
  });
}

// A candidate's figure in kvgsize's JSON, as its plain output writes it.
function jsonFigure(key, value) {
  if (key === 'Fits') return value === null ? '-' : value ? 'yes' : 'no';
  if (key === 'Recommended') return value ? 'yes' : 'no';
  if (key === 'Breaks') return value === null || value.length === 0 ? '-' : value;
  if (value === null) return '-';
  return value;
}

// The columns kvgsize's plain table folds into its JSON only.
const kFolded = ['Tcr', 'Drift', 'Rss', 'ChargeError'];

// The page's table, figure by figure, is kvgsize's for the same inputs.
function assertAsKvgsize(shown, { plain, json }) {
  assert.equal(shown.ideal, plain[0]);
  assert.equal(Number(shown.idealField), json.IdealResistor);
  const plainRows = plain.filter((line) => /^(E\d+|stock)\s/.test(line));
  assert.equal(shown.rows.length, json.Candidates.length);
  assert.equal(plainRows.length, json.Candidates.length);
  shown.rows.forEach((row, i) => {
    const candidate = json.Candidates[i];
    assert.deepEqual([row.series, row.side], [candidate.Series, candidate.Side]);
    // Every JSON key has its cell, and nothing else does.
    assert.deepEqual(row.cells.map(([key]) => key).sort(), Object.keys(candidate).sort());
    // The plain row's words; the breaks, last, may hold blanks.
    const words = plainRows[i].trim().split(/\s+/);
    const plainCells = row.cells.filter(([key]) => !kFolded.includes(key));
    const texts = [...words.slice(0, plainCells.length - 1), words.slice(plainCells.length - 1).join(' ')];
    for (const [j, [key, text]] of plainCells.entries()) assert.equal(text, texts[j], `${row.series} ${row.side} ${key}`);
    for (const [key, text] of row.cells) {
      const figure = jsonFigure(key, candidate[key]);
      if (typeof figure === 'number') assert.equal(Number(text), figure, `${row.series} ${row.side} ${key}`);
      else if (Array.isArray(figure)) for (const what of figure) assert.match(text, new RegExp(what), key);
      else assert.equal(text, figure, `${row.series} ${row.side} ${key}`);
    }
  });
  for (const [key, term, value] of shown.accuracy) {
    assert.equal(Number(value), json.Accuracy[key], key);
    assert.ok(plain.includes(`${term}: ${value}`), `${term}: ${value}`);
  }
  assert.deepEqual(Object.keys(json.Accuracy).sort(), shown.accuracy.map(([key]) => key).sort());
  for (const note of shown.notes) assert.ok(plain.includes(note), note);
  assert.doesNotMatch(shown.text, /inf|nan/i);
}

// Types into the panel's inputs by key.
async function typeParts(page, values) {
  const names = { peak: 'PartsPeakTxt', tolerance: 'PartsToleranceTxt', tcr: 'PartsTcrTxt', tmin: 'PartsTminTxt',
    tmax: 'PartsTmaxTxt', stock: 'PartsStockTxt' };
  for (const [key, text] of Object.entries(values)) await typeInto(page, names[key], text);
}

describe(`the Parts panel in ${browserName}`, () => {
  test('opens by click and by Alt+Shift+P below the window, which stays as it was; Escape closes it', async () => {
    const page = await openPage(browser);
    // Each part of the window from its corner: a scroll bar that comes with
    // the panel may move the whole window, but nothing in it.
    const layout = () =>
      page.evaluate(() => {
        const corner = document.getElementById('Form1').getBoundingClientRect();
        return [...document.querySelectorAll('#Form1 [id]')]
          .filter((el) => el.getClientRects().length > 0)
          .map((el) => {
            const r = el.getBoundingClientRect();
            return [el.id, r.left - corner.left, r.top - corner.top, r.width, r.height];
          });
      });
    const closed = await layout();
    assert.equal(await panelOpen(page), false);
    // Its sizing is a script of its own, read from disk only as the panel first opens.
    assert.equal(await page.evaluate(() => typeof self.kvgPartsCore), 'undefined');
    const item = await page.$eval('#mnuPartsItem', (el) => [el.textContent, el.getAttribute('aria-expanded'),
      el.getAttribute('aria-keyshortcuts'), el.getAttribute('aria-controls')]);
    assert.deepEqual(item, ['Parts', 'false', 'Alt+Shift+P', 'PartsPanel']);
    // The menu bar's order: Parts after Help.
    assert.deepEqual(await page.$$eval('[role="menubar"] button', (all) => all.map((b) => b.id)),
      ['mnuEquationsItem', 'mnuHelpItem', 'mnuPartsItem']);

    await openParts(page);
    assert.equal(await focused(page), 'PartsHeading');
    assert.deepEqual(await page.$$eval('script', (all) => all.map((s) => new URL(s.src).pathname.split('/').pop()).sort()),
      ['app.js', 'parts-core.js']);
    assert.equal(await page.$eval('#mnuPartsItem', (el) => el.getAttribute('aria-expanded')), 'true');
    assert.deepEqual(await layout(), closed);
    const [windowBottom, panelTop] = await page.evaluate(() => [
      document.getElementById('Form1').getBoundingClientRect().bottom,
      document.getElementById('PartsPanel').getBoundingClientRect().top,
    ]);
    assert.ok(panelTop >= windowBottom, `panel at ${panelTop}, window ends at ${windowBottom}`);
    // Tab walks into the panel's inputs; Escape there closes it.
    const order = [];
    for (let i = 0; i < 2; ++i) {
      await page.keyboard.press('Tab');
      order.push(await focused(page));
    }
    assert.deepEqual(order, ['PartsCloseBtn', 'PartsPeakTxt']);
    await page.keyboard.press('Escape');
    assert.equal(await panelOpen(page), false);
    assert.equal(await focused(page), 'mnuPartsItem');
    assert.equal(await page.$eval('#mnuPartsItem', (el) => el.getAttribute('aria-expanded')), 'false');

    await page.focus('#BattCapTxt');
    await altShift(page, 'P');
    await page.waitForFunction(() => document.getElementById('PartsPanel').hidden === false);
    assert.equal(await focused(page), 'PartsHeading');
    // With the panel open, Tab from the window's last control reaches it,
    // after the page's Copy below the window.
    await page.focus('#Calc1Btn');
    await page.keyboard.press('Tab');
    assert.equal(await focused(page), 'copyDesign');
    await page.keyboard.press('Tab');
    assert.ok((await page.evaluate(() => document.getElementById('PartsPanel').contains(document.activeElement))),
      `Tab went to ${await focused(page)}`);
    await page.focus('#PartsTcrTxt');
    await page.keyboard.press('Escape');
    assert.equal(await panelOpen(page), false);
    assert.equal(await focused(page), 'mnuPartsItem');
    // The boxes still open from their keys while the panel is there.
    await openParts(page);
    await altShift(page, 'H');
    await waitForBox(page);
    await closeBox(page);
    assert.equal(await panelOpen(page), true);
    await page.click('#PartsCloseBtn');
    assert.equal(await panelOpen(page), false);
    assertNoPageErrors(page);
    await page.close();
  });

  test('shows the candidates of kvgsize parts 100 1000 cell by cell, as a table a screen reader reads', async () => {
    const page = await openPage(browser);
    await typeInto(page, 'ImaxTxt', '100');
    await typeInto(page, 'BattCapTxt', '1000');
    await openParts(page);
    const shown = await shownParts(page);
    assertAsKvgsize(shown, kvgsizeParts(['100', '1000']));
    assert.deepEqual(shown.rows.map((row) => `${row.series} ${row.side}`), ['E24 below', 'E24 above', 'E48 below',
      'E48 above', 'E96 below', 'E96 above', 'E192 below', 'E192 above']);
    assert.equal(shown.rows[1].cells.find(([key]) => key === 'Breaks')[1], 'register margin -7.16 % (1.225 % needed)');
    // The recommended row and a row that does not fit say so in words, not by colour alone.
    const word = (row, key) => row.cells.find(([k]) => k === key)[1];
    assert.deepEqual(shown.rows.map((row) => word(row, 'Recommended')), ['yes', 'no', 'no', 'no', 'no', 'no', 'no', 'no']);
    assert.equal(word(shown.rows[6], 'Fits'), 'no');  // E192 277: short of margin
    assert.match(await page.$eval('#PartsPanel [data-field="Recommendation"]', (span) => span.textContent),
      /^Buy E24 270 mOhm at M = 128, rated 0.05 W, with a smallest margin of 3.16 % \(register\)/);
    assert.equal(shown.failure, null);

    const reading = await page.evaluate(() => {
      const table = document.getElementById('PartsTable');
      return {
        caption: table.caption.textContent,
        headers: [...table.tHead.rows[0].cells].map((th) => [th.tagName, th.scope, th.textContent]),
        rowHeaders: [...table.tBodies[0].rows].map((row) => [...row.cells].slice(0, 3).map((cell) => `${cell.tagName} ${cell.scope}`)),
        region: document.getElementById('PartsPanel').getAttribute('aria-labelledby'),
        heading: document.getElementById('PartsHeading').textContent,
        labels: [...document.querySelectorAll('#PartsPanel input')].map((box) => [box.id, box.labels[0]?.textContent,
          box.inputMode, box.value]),
        styled: document.querySelectorAll('#PartsPanel[style], #PartsPanel [style]').length,
        live: document.querySelectorAll('#PartsPanel [aria-live], #PartsPanel [role="status"], #PartsPanel [role="alert"]').length,
      };
    });
    assert.ok(reading.caption.length > 0);
    assert.equal(reading.headers.length, shown.rows[0].cells.length);
    for (const [tag, scope] of reading.headers) assert.deepEqual([tag, scope], ['TH', 'col']);
    assert.ok(reading.headers.some(([, , text]) => text === 'Resistor (mOhm)'), JSON.stringify(reading.headers));
    // Each row is named by its series and side.
    for (const header of reading.rowHeaders) assert.deepEqual(header, ['TH row', 'TH row', 'TD ']);
    assert.equal(reading.region, 'PartsHeading');
    assert.equal(reading.heading, 'Parts');
    assert.deepEqual(reading.labels.map(([id, , mode, value]) => [id, mode, value]), [
      ['PartsPeakTxt', 'decimal', ''], ['PartsToleranceTxt', 'decimal', '1'], ['PartsTcrTxt', 'decimal', '50'],
      ['PartsTminTxt', 'decimal', '-20'], ['PartsTmaxTxt', 'decimal', '60'], ['PartsStockTxt', '', ''],
    ]);
    for (const [id, label] of reading.labels) assert.ok(label?.length > 0, `${id} has a label`);
    // Each keystroke redraws the table; nothing of it is spoken unasked.
    assert.equal(reading.styled, 0);
    assert.equal(reading.live, 0);
    assertNoPageErrors(page);
    await page.close();
  });

  test('follows the inputs as they are typed, and never writes the window', async () => {
    const page = await openPage(browser);
    await openParts(page);
    // Before the window has its inputs, the panel says what it waits for.
    const empty = await shownParts(page);
    assert.ok(empty.waiting?.length > 0);
    assert.deepEqual([empty.rows, empty.ideal, empty.accuracy, empty.failure], [[], null, null, null]);
    await typeInto(page, 'ImaxTxt', '200');
    await typeInto(page, 'BattCapTxt', '1000');
    const window = await snapshot(page);
    assertAsKvgsize(await shownParts(page), kvgsizeParts(['200', '1000']));

    const cases = [
      { peak: '150', tolerance: '2', tcr: '100', tmin: '-40', tmax: '85' },
      // A stock list with nothing below the ideal resistor: a note for that side.
      { peak: '', tolerance: '0.5', tcr: '25', tmin: '0', tmax: '40', stock: '300, 330,1000' },
    ];
    for (const inputs of cases) {
      await typeParts(page, inputs);
      const shown = await shownParts(page);
      assertAsKvgsize(shown, kvgsizeParts([...options(inputs), '200', '1000']));
      if (inputs.stock) {
        assert.deepEqual(shown.rows.filter((row) => row.series === 'stock').map((row) => row.side), ['above']);
        assert.deepEqual(shown.notes, ['No stock value at or below 250 mOhm.']);
      }
    }
    await typeInto(page, 'BattCapTxt', '100');
    assertAsKvgsize(await shownParts(page), kvgsizeParts([...options(cases[1]), '200', '100']));
    // Nothing of the window moved but what was typed into it; no command ran.
    const now = await snapshot(page);
    assert.deepEqual({ ...now.texts, BattCapTxt: '1000' }, window.texts);
    assert.deepEqual([now.arrows, now.barTwips, now.dialog], [window.arrows, window.barTwips, window.dialog]);
    // The window's second command writes its maximum current back; the panel follows that too.
    await page.evaluate(() => {
      for (const el of document.querySelectorAll('#Form1 [hidden], #Form1 [disabled]')) {
        el.hidden = false;
        el.disabled = false;
      }
      document.getElementById('SnsRtxt').value = '300';
      document.getElementById('Calc2Btn').click();
    });
    await page.waitForFunction(() => document.getElementById('ImaxTxt').value === '166.67');
    assertAsKvgsize(await shownParts(page), kvgsizeParts([...options(cases[1]), '166.67', '100']));
    assertNoPageErrors(page);
    await page.close();
  });

  test('fails as the window fails, in its words, and leaves no figure of the sizing before', async () => {
    const page = await openPage(browser);
    await typeInto(page, 'ImaxTxt', '100');
    await typeInto(page, 'BattCapTxt', '1000');
    await openParts(page);
    const failing = [
      [['0.0', '1000'], {}],
      [['1e400', '1000'], {}],
      [['100', '1000'], { peak: '1e200' }],
      [['100', '1000'], { tolerance: 'abc' }],
      [['100', '1000'], { tmin: '70' }],
    ];
    for (const [[current, capacity], inputs] of failing) {
      await typeInto(page, 'ImaxTxt', current);
      await typeInto(page, 'BattCapTxt', capacity);
      await typeParts(page, { peak: '', tolerance: '1', tmin: '-20', ...inputs });
      const shown = await shownParts(page);
      const run = spawnSync(kvgsize, ['parts', ...options({ tolerance: '1', ...inputs }), current, capacity], { encoding: 'utf8' });
      assert.notEqual(run.status, 0);
      assert.equal(`kvgsize: ${shown.failure}`, run.stderr.split('\n')[0], JSON.stringify(inputs));
      const [key] = Object.keys(inputs);
      if (key) {
        // An input of the panel's own blanks only what hangs on it, and is marked at its box.
        assert.equal(shown.rows.length, 8);
        assert.equal(shown.waiting, null);
        assert.deepEqual(await page.$$eval('#PartsPanel input[aria-invalid="true"]', (boxes) => boxes.map((b) => b.dataset.key)), [key]);
      } else {
        assert.deepEqual([shown.rows, shown.ideal, shown.accuracy, shown.tableShown, shown.waiting], [[], null, null, false, null]);
      }
      assert.doesNotMatch(shown.text, /inf|nan/i);
      // A screen reader hears why with each of the panel's boxes.
      const described = await page.$$eval('#PartsPanel input', (boxes) =>
        boxes.map((box) => document.getElementById(box.getAttribute('aria-describedby'))?.textContent));
      assert.deepEqual(new Set(described), new Set([shown.failure]));
      // The window's own warning for the same inputs says the same.
      if (Object.keys(inputs).length === 0) {
        await page.click('#Calc1Btn');
        assert.equal((await waitForBox(page)).text, shown.failure);
        await closeBox(page);
      }
    }
    // The window's stop: the panel waits, quietly.
    await typeInto(page, 'ImaxTxt', '0');
    await typeParts(page, { tmin: '-20' });
    const stopped = await shownParts(page);
    assert.deepEqual([stopped.rows, stopped.failure], [[], null]);
    assert.ok(stopped.waiting?.length > 0);
    await typeInto(page, 'ImaxTxt', '100');
    assert.equal((await shownParts(page)).rows.length, 8);
    assertNoPageErrors(page);
    await page.close();
  });

  test('offers the window\'s series chooser and placeholders, and copies the table as the window does', async () => {
    const page = await openPage(browser);
    await calculate(page, '100', '1000');
    await openParts(page);
    assert.equal(await page.$eval('#PartsPeakTxt', (box) => box.placeholder), 'the maximum current');
    assert.equal(await page.$eval('#PartsSeriesComb', (select) => select.labels[0].textContent), 'Series:');
    await page.select('#PartsSeriesComb', 'E96');
    await page.waitForFunction(() => document.querySelectorAll('#PartsTable tbody tr').length === 2);
    const shown = await shownParts(page);
    assert.deepEqual(shown.rows.map((row) => `${row.series} ${row.side}`), ['E96 below', 'E96 above']);
    assertAsKvgsize(shown, kvgsizeParts(['--series', 'E96', '100', '1000']));
    // The clipboard is stood in for: a test page may not write the real one.
    await page.evaluate(() => {
      Object.defineProperty(navigator, 'clipboard', { configurable: true, value: { writeText: async (text) => { window.copied = text; } } });
    });
    await page.click('#PartsCopyBtn');
    const copied = await page.waitForFunction(() => window.copied).then((handle) => handle.jsonValue());
    assert.match(copied, /^Maximum Current \(mA\)\t100\nBattery Capacity \(mAh\)\t1000\n/);
    assert.match(copied, /\nRecommendation\tBuy E96 274 mOhm at M = 128/);
    const rows = copied.split('\n\n')[1].trim().split('\n');
    assert.equal(rows.length, 3);
    assert.deepEqual(rows[1].split('\t').slice(0, 4), ['E96', 'below', '-', '274']);
    assertNoPageErrors(page);
    await page.close();
  });

  test('a library dropped on the stock box is sized whole, past the box\'s bound, until the box is typed in', async () => {
    const page = await openPage(browser);
    await calculate(page, '100', '1000');
    await openParts(page);
    assert.equal(await page.$eval('#PartsOpenBtn', (button) => button.textContent), 'Open...');
    await page.$eval('#PartsStockTxt', (box) => {
      const rows = ['MPN,Resistance (Ohms),Power (Watts)'];
      for (let i = 0; i < 3000; ++i) rows.push(`RL-${i},0.3,0.25W`);
      rows.push('BELOW-270,0.27,0.25W', 'JMP,Jumper,');
      const dropped = new DataTransfer();
      dropped.items.add(new File([rows.join('\n')], 'stock.csv', { type: 'text/csv' }));
      box.dispatchEvent(new DragEvent('drop', { dataTransfer: dropped, bubbles: true, cancelable: true }));
    });
    await page.waitForFunction(() => document.querySelectorAll('#PartsTable tbody tr[data-series="stock"]').length === 3001);
    assert.equal(await page.$eval('#PartsStockTxt', (box) => box.value), 'stock.csv');
    const below = await page.$eval('#PartsTable tr[data-part="BELOW-270"]', (row) =>
      [row.dataset.side, row.querySelector('[data-field="Recommended"]').textContent]);
    assert.deepEqual(below, ['below', 'yes']);
    const shown = await shownParts(page);
    assert.ok(shown.notes.includes('Stock line 3003: the Resistance "Jumper" cannot be read, so the row "JMP,Jumper," is left out.'),
      JSON.stringify(shown.notes));
    assert.match(await page.$eval('[data-field="Recommendation"]', (span) => span.textContent), /^Buy stock part BELOW-270 of 270 mOhm/);
    await typeParts(page, { stock: '250' });
    assert.equal((await shownParts(page)).rows.filter((row) => row.series === 'stock').length, 1);
    assertNoPageErrors(page);
    await page.close();
  });

  // A library with a part number longer than a phone's line, dropped on the stock box.
  async function dropLibrary(page) {
    await page.$eval('#PartsStockTxt', (box) => {
      const dropped = new DataTransfer();
      const rows = 'MPN,Resistance (Ohms),Power (Watts)\nRL-0805-270-LONG-PART-NUMBER-WITH-NO-BREAK,0.27,0.25W\n';
      dropped.items.add(new File([rows], 'stock.csv', { type: 'text/csv' }));
      box.dispatchEvent(new DragEvent('drop', { dataTransfer: dropped, bubbles: true, cancelable: true }));
    });
    await page.waitForFunction(() => document.querySelector('#PartsTable tr[data-part]'));
  }

  // Every row's place, and each cell's text height and place in its row.
  const tableLayout = (page) =>
    page.evaluate(() => {
      const panel = document.getElementById('PartsPanel');
      const scroller = panel.querySelector('.parts-scroll');
      const box = (el) => el.getBoundingClientRect();
      const textHeight = (cell) => {
        const range = document.createRange();
        range.selectNodeContents(cell);
        return Math.min(...[...range.getClientRects()].map((r) => r.height));
      };
      return {
        room: document.documentElement.clientWidth,
        page: document.documentElement.scrollWidth,
        panel: [panel.scrollWidth, panel.clientWidth, box(panel).right],
        scroller: [scroller.scrollWidth, scroller.clientWidth, scroller.tabIndex],
        display: [document.getElementById('PartsTable'), document.querySelector('#PartsTable tbody tr')]
          .map((el) => getComputedStyle(el).display),
        head: box(document.querySelector('#PartsTable thead')).height,
        headings: [...document.querySelectorAll('#PartsTable thead th')].map((th) => th.textContent),
        rows: [...document.querySelectorAll('#PartsTable tbody tr')].map((row) => {
          const cells = [...row.cells];
          return {
            name: `${row.dataset.series} ${row.dataset.side} ${row.dataset.part ?? ''}`,
            part: row.dataset.part,
            box: [box(row).left, box(row).right, box(scroller).left, box(scroller).right],
            cells: cells.map((cell) => ({
              field: cell.dataset.field,
              text: cell.textContent,
              label: cell.dataset.label,
              before: getComputedStyle(cell, '::before').content,
              height: textHeight(cell),
              box: [box(cell).left, box(cell).right, box(cell).top, box(cell).bottom],
            })),
          };
        }),
      };
    });

  const kPhones = [
    { width: 320, scale: 1 },
    { width: 375, scale: 2 },
    // Zoomed to 200 % in a window of 1280.
    { width: 640, scale: 2 },
  ];
  for (const { width, scale } of kPhones) {
    test(`at ${width} px each candidate is a card, read whole with no sideways scrolling`, async () => {
      const page = await openPage(browser, { width, height: 700, scale, mobile: true });
      await calculate(page, '100', '1000');
      await openParts(page);
      await dropLibrary(page);
      const shown = await tableLayout(page);
      assert.ok(shown.page <= shown.room, JSON.stringify(shown.page));
      assert.ok(shown.panel[0] <= shown.panel[1] && shown.panel[2] <= shown.room, JSON.stringify(shown.panel));
      assert.ok(shown.scroller[0] <= shown.scroller[1], JSON.stringify(shown.scroller));
      assert.equal(shown.rows.length, 9);
      for (const row of shown.rows) {
        const [left, right, scrollerLeft, scrollerRight] = row.box;
        assert.ok(left >= scrollerLeft - 0.5 && right <= scrollerRight + 0.5, `${row.name}: ${row.box}`);
        // Its series, side and part head the card, above every figure.
        const heads = row.cells.filter((cell) => ['Series', 'Side', ...(row.part ? ['Part'] : [])].includes(cell.field));
        const figures = row.cells.filter((cell) => !heads.includes(cell));
        const below = Math.min(...figures.map((cell) => cell.box[2]));
        for (const cell of heads) assert.ok(cell.box[3] <= below + 0.5, `${row.name}: ${cell.field} heads the card`);
        for (const cell of row.cells) {
          const [cellLeft, cellRight] = cell.box;
          assert.ok(cellLeft >= left - 0.5 && cellRight <= right + 0.5, `${row.name} ${cell.field} in its card: ${cell.box}`);
          assert.ok(cell.height >= 14, `${row.name} ${cell.field} is ${cell.height} px high`);
        }
        // Each figure under its column's heading, which a screen reader takes from the table instead.
        for (const cell of figures) {
          assert.equal(cell.label, shown.headings[row.cells.indexOf(cell)], `${row.name} ${cell.field}`);
          assert.ok(!['none', 'normal', '""'].includes(cell.before), `${row.name} ${cell.field} shows ${cell.before}`);
        }
      }
      // The recommended card and one that does not fit say so in words.
      const word = (row, field) => row.cells.find((cell) => cell.field === field).text;
      const stock = shown.rows.find((row) => row.part);
      assert.equal(stock.part, 'RL-0805-270-LONG-PART-NUMBER-WITH-NO-BREAK');
      assert.deepEqual([word(stock, 'Recommended'), word(stock, 'Fits')], ['yes', 'yes']);
      assert.deepEqual(shown.rows.filter((row) => word(row, 'Recommended') === 'yes').map((row) => row.name), [stock.name]);
      assert.ok(shown.rows.some((row) => word(row, 'Fits') === 'no'));

      // Still a table to a screen reader, in Chromium's tree: each figure under its column.
      if (browserName === 'chromium') {
        const tree = await page.accessibility.snapshot({ root: await page.$('#PartsTable'), interestingOnly: false });
        const rows = tree.children.filter((node) => node.role === 'rowgroup').flatMap((group) => group.children);
        assert.equal(tree.role, 'table');
        assert.deepEqual(rows.map((row) => row.role), Array(10).fill('row'));
        const columns = rows[0].children.map((cell) => [cell.role, cell.name]);
        assert.deepEqual(columns.map(([role]) => role), Array(shown.headings.length).fill('columnheader'));
        const recommended = rows.slice(1).find((row) => row.children.some((cell, i) => columns[i][1] === 'Recommended' && cell.name === 'yes'));
        assert.deepEqual(recommended.children.slice(0, 3).map((cell) => [cell.role, cell.name]),
          [['rowheader', 'stock'], ['rowheader', stock.name.split(' ')[1]], ['cell', stock.part]]);
      }
      await page.evaluate(axeSource);
      const violations = await page.evaluate(async () =>
        (await axe.run('#PartsPanel', { resultTypes: ['violations'] })).violations.map((v) =>
          `${v.id}: ${v.nodes.map((n) => n.target.join(' ')).join(', ')}`));
      assert.deepEqual(violations, []);
      assertNoPageErrors(page);
      await page.close();
    });
  }

  test('at a desktop width it is the table, scrolled sideways in its own region', async () => {
    const page = await openPage(browser, { width: 1280, height: 900 });
    await calculate(page, '100', '1000');
    await openParts(page);
    await dropLibrary(page);
    const shown = await tableLayout(page);
    assert.deepEqual(shown.display, ['table', 'table-row']);
    assert.ok(shown.head > 14, `the headings stand ${shown.head} px high`);
    // The region scrolls, and takes a Tab stop for that.
    assert.ok(shown.scroller[0] > shown.scroller[1] && shown.scroller[2] === 0, JSON.stringify(shown.scroller));
    assert.ok(shown.page <= shown.room, JSON.stringify(shown.page));
    for (const row of shown.rows) {
      // One line a row, no cell labelled in its own right.
      const tops = new Set(row.cells.map((cell) => Math.round(cell.box[2])));
      assert.equal(tops.size, 1, `${row.name} on one line`);
      for (const cell of row.cells) assert.equal(cell.before, 'none', `${row.name} ${cell.field}`);
    }
    assertNoPageErrors(page);
    await page.close();
  });

  // A real paste: the text copied from a field of the test's own, then Ctrl+V in the box.
  async function paste(page, name, text, { replace = false } = {}) {
    await page.evaluate((text) => {
      const source = document.createElement('textarea');
      source.id = 'pasteSource';
      source.value = text;
      document.body.append(source);
      source.select();
    }, text);
    const chord = async (key, command) => {
      await page.keyboard.down('Control');
      await page.keyboard.press(key, browserName === 'chromium' ? { commands: [command] } : {});
      await page.keyboard.up('Control');
    };
    await chord('KeyC', 'copy');
    await page.$eval('#pasteSource', (source) => source.remove());
    await page.$eval(`#${name}`, (box, replace) => {
      box.focus();
      if (replace) box.select();
      else box.setSelectionRange(box.value.length, box.value.length);
    }, replace);
    await chord('KeyV', 'paste');
  }

  test('a paste longer than a box takes is cut to its bound, and the page names the box', async () => {
    const page = await openPage(browser);
    await openParts(page);
    const said = () => page.$eval('#linkStatus', (status) => status.textContent);
    const saidOnce = (text) => page.waitForFunction((text) => document.getElementById('linkStatus').textContent === text, { timeout: 5000 }, text);
    const lengthOf = (name) => page.$eval(`#${name}`, (box) => box.value.length);
    const sentence = (names) => `The paste held more than a box takes: only the first ${kMaxTextLength} characters of ${names} are used.`;

    // A window's box: a page of digits.
    await paste(page, 'ImaxTxt', '1'.repeat(kMaxTextLength + 1000));
    await saidOnce(sentence('“Maximum Current (mA)”'));
    assert.equal(await lengthOf('ImaxTxt'), kMaxTextLength);
    // A Parts box with a start of its own: the bound counts it.
    await typeInto(page, 'PartsStockTxt', '250, ');
    await paste(page, 'PartsStockTxt', '270, '.repeat(Math.ceil(kMaxTextLength / 5)));
    await saidOnce(sentence('“Maximum Current (mA)” and “Stock (mOhm, separated by commas)”'));
    assert.equal(await lengthOf('PartsStockTxt'), kMaxTextLength);
    // A paste that fills a box to its bound, with the line break a copied line ends in, loses nothing.
    await paste(page, 'BattCapTxt', `${'9'.repeat(kMaxTextLength)}\n`, { replace: true });
    await page.waitForFunction((bound) => document.getElementById('BattCapTxt').value.length === bound, { timeout: 5000 }, kMaxTextLength);
    // Nor do lines that fit.
    await paste(page, 'PartsPeakTxt', '150\n');
    await page.waitForFunction(() => document.getElementById('PartsPeakTxt').value === '150', { timeout: 5000 });
    // Typed over, a box is no longer cut; the other stays named. The paste's checks above ran before it.
    await typeInto(page, 'ImaxTxt', '100');
    await saidOnce(sentence('“Stock (mOhm, separated by commas)”'));
    await typeInto(page, 'PartsStockTxt', '250');
    await saidOnce('');
    assert.equal(await said(), '');
    assertNoPageErrors(page);
    await page.close();
  });

  test('prints the window, then the panel on a page of its own with every column', async () => {
    const page = await openPage(browser);
    await calculate(page, '100', '1000');
    await openParts(page);
    const pdf = await page.pdf({ format: 'A4', printBackground: true });
    const info = spawnSync('pdfinfo', ['-'], { input: Buffer.from(pdf), encoding: 'utf8' });
    assert.match(info.stdout, /^Pages:\s+2$/m, info.stdout + info.stderr);
    const text = spawnSync('pdftotext', ['-layout', '-f', '2', '-', '-'], { input: Buffer.from(pdf), encoding: 'utf8' });
    assert.equal(text.status, 0, text.stderr);
    const lines = text.stdout.split('\n').map((line) => line.trim().replace(/\s+/g, ' '));
    assert.ok(lines.includes('Ideal Sense Resistor (mOhm): 278.53'), text.stdout);
    // The rightmost column of each row is on the paper, on the row's line or wrapped below it.
    const { json } = kvgsizeParts(['100', '1000']);
    for (const candidate of json.Candidates) {
      const head = `${candidate.Series} ${candidate.Side} - ${candidate.Resistor} ${candidate.PreScaler} `;
      const at = lines.findIndex((line) => line.startsWith(head));
      assert.ok(at >= 0, `${head} on paper\n${text.stdout}`);
      const breaks = candidate.Breaks.length === 0 ? /\s-$/ : new RegExp(`\\b${candidate.Breaks[0]}\\b`);
      // A wrapped cell's first line may stand above its row's.
      assert.ok([lines[at - 1], lines[at], lines[at + 1]].some((line) => breaks.test(line) && !/register m$/.test(line)),
        `${head}...${breaks} on paper\n${text.stdout}`);
      if (candidate.Breaks.length > 0) assert.match(text.stdout, /\(1\.225 % needed\)/);
    }
    assert.ok(!lines.includes('Close'), 'the panel\'s button stays off the paper');
    await page.close();
  });

  test('a link or a box that hides a character is warned of above the notes, in kvgsize\'s words', async () => {
    const page = await openPage(browser, { url: `${pageUrl}#current=100&capacity=1000&tolerance=1%E2%80%8B5` });
    await page.waitForFunction(() => document.getElementById('SnsRCalcLbl').textContent.endsWith('278.53'));
    await openParts(page);
    const notes = () => page.$$eval('#PartsPanel .parts-notes li', (items) => items.map((item) => item.textContent));
    const warningsOf = (args) => spawnSync(kvgsize, ['parts', ...args], { encoding: 'utf8' }).stderr.trimEnd()
      .split('\n').map((line) => line.replace(/^kvgsize: /, ''));
    const tolerance = warningsOf(['--tolerance', '1\u200b5', '100', '1000']);
    assert.equal(tolerance.length, 1);
    assert.deepEqual(await notes(), tolerance);
    const worst = await page.$eval('#PartsPanel [data-field="WorstCase"]', (cell) => cell.textContent);
    assert.equal(worst, kvgsizeParts(['--tolerance', '1', '100', '1000']).json.Accuracy.WorstCase.toString());

    // Typed into the stock box, a value that hides a character joins it.
    await typeInto(page, 'PartsStockTxt', '250,300\u2060');
    const both = warningsOf(['--tolerance', '1\u200b5', '--stock', '250,300\u2060', '100', '1000']);
    assert.equal(both.length, 2);
    // The library leaves the value out, with notes of its own after the warnings.
    const left = kvgsizeParts(['--tolerance', '1\u200b5', '--stock', '250,300\u2060', '100', '1000']).json.Notes;
    assert.ok(left.some((note) => note.includes('"300\\u2060" is no resistance')), left.join('\n'));
    await page.waitForFunction((count) => document.querySelectorAll('#PartsPanel .parts-notes li').length >= count,
      {}, both.length + left.length);
    // In the order kvgsize says them, the order the sizing reads its inputs.
    assert.deepEqual(await notes(), [...both, ...left]);
    assert.ok(both[0].startsWith('A stock value of 300\\u2060 mOhm holds'), both[0]);
    assertNoPageErrors(page);
    await page.close();
  });

  test('a link keeps the panel\'s inputs beside the window\'s, and opens with them', async () => {
    const page = await openPage(browser, { url: `${pageUrl}#current=100&capacity=1000&tolerance=2&stock=300` });
    await page.waitForFunction(() => document.getElementById('SnsRCalcLbl').textContent.endsWith('278.53'));
    await openParts(page);
    const box = (key) => page.$eval(`#PartsPanel input[data-key="${key}"]`, (input) => input.value);
    assert.equal(await box('tolerance'), '2');
    assert.equal(await box('stock'), '300');
    const budget = await page.$eval('#PartsPanel .parts-budget [data-field="WorstCase"]', (cell) => cell.textContent);
    assert.equal(budget, kvgsizeParts(['--tolerance', '2', '--stock', '300', '100', '1000']).json.Accuracy.WorstCase.toString());
    // A Calculate writes the address again: the defaults stay out, the changed inputs stay in.
    await typeInto(page, 'PartsTcrTxt', '100');
    await page.click('#Calc1Btn');
    const hash = new URLSearchParams((await page.evaluate(() => location.hash)).slice(1));
    assert.deepEqual(Object.fromEntries(hash), { current: '100', capacity: '1000', tolerance: '2', tcr: '100', stock: '300' });
    await page.close();
  });

  test('a sizing script that cannot be read is the table\'s failure, with no figure, and the next opening reads it', async () => {
    const folder = mkdtempSync(join(tmpdir(), 'kvg-parts-'));
    try {
      cpSync(dirname(pagePath), folder, { recursive: true });
      renameSync(join(folder, 'parts-core.js'), join(folder, 'parts-core.js.away'));
      const page = await openPage(browser, { url: `${pathToFileURL(join(folder, 'index.html')).href}#current=100&capacity=1000` });
      await openParts(page);
      const drawn = () => page.evaluate(() => [document.querySelector('#PartsPanel .parts-failure').textContent,
        document.querySelectorAll('#PartsTable tbody tr').length, document.querySelector('#PartsPanel .parts-ideal').textContent]);
      const [failure, rows, ideal] = await drawn();
      assert.match(failure, /could not be run: parts-core\.js could not be read/);
      assert.equal(rows, 0);
      assert.doesNotMatch(ideal, /\d/);
      renameSync(join(folder, 'parts-core.js.away'), join(folder, 'parts-core.js'));
      await page.keyboard.press('Escape');
      await openParts(page);
      await page.waitForFunction(() => document.querySelectorAll('#PartsTable tbody tr').length > 0, { timeout: 10000, polling: 50 });
      const [failureAfter, , shown] = await drawn();
      assert.deepEqual([failureAfter, shown], ['', 'Ideal Sense Resistor (mOhm): 278.53']);
      await page.close();
    } finally {
      rmSync(folder, { recursive: true, force: true });
    }
  });
});
