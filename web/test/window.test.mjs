// The page as a window: every control where the shared layout puts it, the
// arrows over the right chart segment in the drawn pixels, the boxes, the
// keyboard, what a screen reader is told, and how it opens and prints.
import assert from 'node:assert/strict';
import { spawnSync } from 'node:child_process';
import { dirname } from 'node:path';
import { after, before, describe, test } from 'node:test';
import { pathToFileURL } from 'node:url';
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
  px,
  snapshot,
  startBrowser,
  typeInto,
  waitForBox,
} from './page.mjs';

const kvgsize = process.env.KVGSIZE ?? 'build/cli/kvgsize';
// The native record of one command, as kvg_record_facts writes it.
const recordFacts = process.env.KVG_RECORD_FACTS ?? 'build/form/kvg_record_facts';
const recordOf = (...command) => JSON.parse(spawnSync(recordFacts, command, { encoding: 'utf8' }).stdout);

let browser;
before(async () => {
  browser = await startBrowser();
});
after(async () => {
  await browser?.close();
});

// Each control's box relative to the client area's corner, in CSS pixels,
// and whether it is drawn.
function boxes(page) {
  return page.evaluate(() => {
    const client = document.getElementById('client').getBoundingClientRect();
    const scale = client.width / document.getElementById('client').offsetWidth;
    const out = {};
    for (const el of document.querySelectorAll('#client [id]')) {
      const r = el.getBoundingClientRect();
      out[el.id] = {
        left: (r.left - client.left) / scale,
        top: (r.top - client.top) / scale,
        width: r.width / scale,
        height: r.height / scale,
        drawn: r.width > 0 || r.height > 0,
        scale,
      };
    }
    return out;
  });
}

function assertBox(actual, expected, name) {
  for (const side of ['left', 'top', 'width', 'height'])
    assert.ok(
      Math.abs(actual[side] - expected[side]) <= 1,
      `${name}.${side} is ${actual[side]}, the layout says ${expected[side]}`,
    );
}

// A line's box holds its end points and at most its pen's width around them.
function assertLineBox(actual, line, name) {
  const pen = form.linePixels / 2 + 1;
  const x = [px(line.x1) + 0.5, px(line.x2) + 0.5].sort((a, b) => a - b);
  const y = [px(line.y1) + 0.5, px(line.y2) + 0.5].sort((a, b) => a - b);
  const right = actual.left + actual.width;
  const bottom = actual.top + actual.height;
  const within = (value, low, high) => value >= low - 1e-6 && value <= high + 1e-6;
  assert.ok(within(actual.left, x[0] - pen, x[0] + 1), `${name} left ${actual.left}`);
  assert.ok(within(right, x[1] - 1, x[1] + pen), `${name} right ${right}`);
  assert.ok(within(actual.top, y[0] - pen, y[0] + 1), `${name} top ${actual.top}`);
  assert.ok(within(bottom, y[1] - 1, y[1] + pen), `${name} bottom ${bottom}`);
}

function showHiddenColumn(page) {
  return page.evaluate(() => {
    for (const el of document.querySelectorAll('#client [hidden]')) el.hidden = false;
  });
}

// Laid out boxes for every control, the frame's own labels placed from its corner.
function expectedBox(c) {
  const frame = c.frame ? control(c.frame) : { left: 0, top: 0 };
  return { left: px(frame.left + c.left), top: px(frame.top + c.top), width: px(c.width), height: px(c.height) };
}

// Reads pixels of a screenshot of the client area, as [r, g, b] per CSS
// pixel point asked for. A blank tab decodes it: the page's own policy
// admits no data: picture.
let decoder;
async function pixelsAt(page, points, scale) {
  decoder ??= await browser.newPage();
  await page.bringToFront();
  const client = await page.$('#client');
  const shot = await client.screenshot({ encoding: 'base64' });
  return decoder.evaluate(
    async (shot, points, scale) => {
      const bytes = Uint8Array.from(atob(shot), (c) => c.charCodeAt(0));
      const image = await createImageBitmap(new Blob([bytes], { type: 'image/png' }));
      const canvas = new OffscreenCanvas(image.width, image.height);
      const context = canvas.getContext('2d');
      context.drawImage(image, 0, 0);
      return points.map(([x, y]) => [...context.getImageData(Math.floor(x * scale), Math.floor(y * scale), 1, 1).data.slice(0, 3)]);
    },
    shot,
    points,
    scale,
  );
}

// The dark columns of one pixel row of the client area, in CSS pixels.
async function darkColumns(page, y, scale) {
  const points = [];
  for (let x = 0; x < px(form.client.width); x += 1 / scale) points.push([x, y]);
  const pixels = await pixelsAt(page, points, scale);
  return points.filter((_, i) => pixels[i].every((channel) => channel < 96)).map(([x]) => x);
}

// The chart's prescaler segments in its own pixels, and their fill colours.
const kSegments = [
  { from: 8, to: 20, colour: [255, 255, 255] },
  { from: 21, to: 89, colour: [243, 249, 237] },
  { from: 91, to: 160, colour: [236, 240, 225] },
  { from: 162, to: 230, colour: [218, 228, 193] },
  { from: 232, to: 300, colour: [196, 214, 154] },
  { from: 302, to: 371, colour: [121, 145, 62] },
  { from: 373, to: 441, colour: [78, 99, 38] },
  { from: 443, to: 518, colour: [43, 52, 28] },
  { from: 519, to: 705, colour: [43, 52, 28] },
];
const kBandY = 72;
// With 100 mA, capacities whose hours pick each marker slot in turn.
const kCapacityForSlot = ['2', '6', '12', '25', '50', '100', '200', '400', '1000'];

describe(`the window in ${browserName}`, () => {
  test('opens from disk with nothing fetched from elsewhere and no module script', async () => {
    const page = await openPage(browser);
    const folder = pathToFileURL(dirname(pagePath)).href + '/';
    // The pictures came from the page's own folder.
    const pictures = await page.$$eval('img', (images) => images.map((image) => [image.currentSrc, image.naturalWidth]));
    assert.equal(pictures.length, 2);
    for (const [url, width] of pictures) assert.ok(url.startsWith(folder) && width > 0, `${url} ${width}`);
    // Whatever else the browser reports asking for stays there too (Firefox
    // reports no file:// address to the driver); the core's wasm travels
    // inside the script, as a data: address.
    for (const url of page.kvg.requests)
      assert.ok(url.startsWith(folder) || url.startsWith('data:'), `the page asked for ${url.slice(0, 80)}`);
    // One classic script from the page's folder: no module loads from file://.
    const scripts = await page.$$eval('script', (all) => all.map((s) => ({ src: s.src, type: s.type })));
    assert.deepEqual(scripts, [{ src: `${folder}app.js`, type: '' }]);
    assert.equal(await page.title(), form.title);
    assertNoPageErrors(page);
    await page.close();
  });

  test('starts as the window does: load step done, slot 0 arrow, empty boxes, focus in ImaxTxt', async () => {
    const page = await openPage(browser);
    const shown = await snapshot(page);
    for (const c of form.controls.filter((c) => ['label', 'textbox'].includes(c.kind)))
      assert.equal(shown.texts[c.name], c.text, c.name);
    assert.equal(shown.texts.PreSclrComb, '128');
    assert.equal(await page.$eval('#PreSclrComb', (list) => list.selectedIndex), 7);
    assert.deepEqual(shown.arrows, [0]);
    assert.equal(shown.barTwips, control('BattCapBarShape').width);
    assert.equal(await page.evaluate(() => document.activeElement.id), 'ImaxTxt');
    const column = ['SnsRtxt', 'PreSclrComb', 'Calc2Btn', 'MaxIlbl', 'SnsRLbl', 'PreSclrLbl', 'Label3', 'Label4'];
    const states = await page.evaluate(
      (names) => names.map((n) => [n, document.getElementById(n).hidden, document.getElementById(n).matches(':disabled, [data-disabled]')]),
      column,
    );
    for (const [name, hidden, disabled] of states) assert.ok(hidden && disabled, `${name} is hidden and disabled`);
    assert.equal(await page.$eval('#SnsRtxt', (box) => box.readOnly), true);
    // The toolkit's bound on a text box, as the desktop window has it.
    assert.deepEqual(await page.$$eval('#Form1 input', (boxes) => boxes.map((box) => box.maxLength)), [kMaxTextLength, kMaxTextLength, kMaxTextLength]);
    assert.deepEqual(
      await page.$$eval('#PreSclrComb option', (items) => items.map((item) => item.text)),
      ['1', '2', '4', '8', '16', '32', '64', '128'],
    );
    await page.close();
  });

  test('every control stands where the shared layout puts it, within 1 px', async () => {
    const page = await openPage(browser);
    const clientBox = await page.$eval('#client', (el) => [el.offsetWidth, el.offsetHeight]);
    assert.deepEqual(clientBox, [759, 584]);
    await showHiddenColumn(page);
    await page.evaluate(() => {
      document.getElementById('Frame1').hidden = false;
    });
    const drawn = await boxes(page);
    for (const c of form.controls) assertBox(drawn[c.name], expectedBox(c), c.name);
    for (const line of form.lines) {
      await page.$eval(`#${line.name}`, (el) => el.setAttribute('visibility', 'visible'));
      assertLineBox((await boxes(page))[line.name], line, line.name);
    }
    await page.close();
  });

  for (const scale of [1, 2]) {
    test(`each arrow stands over its chart segment in the drawn pixels at ${scale}x`, async () => {
      const page = await openPage(browser, { scale });
      const chart = control('Image1');
      // A row through the shaft above the head's strokes.
      const line = (name) => form.lines.find((l) => l.name === name);
      const shaftY = px((line('Line2_0').y2 + line('Line3_0').y2) / 2);
      for (let slot = 0; slot < kCapacityForSlot.length; ++slot) {
        const run = spawnSync(kvgsize, ['--json', 'ideal', '100', kCapacityForSlot[slot]], { encoding: 'utf8' });
        assert.match(run.stdout, new RegExp(`"MarkerSlot":${slot}[,}]`));
        await calculate(page, '100', kCapacityForSlot[slot]);
        const dark = await darkColumns(page, shaftY, scale);
        // One shaft, as wide as the pen: no other arrow shows.
        assert.ok(dark.length > 0 && dark[dark.length - 1] - dark[0] < form.linePixels, `slot ${slot}: ${dark}`);
        const x = (dark[0] + dark[dark.length - 1]) / 2;
        const inChart = x - px(chart.left);
        const segment = kSegments[slot];
        assert.ok(inChart >= segment.from && inChart <= segment.to + 1, `slot ${slot} arrow at chart x ${inChart}`);
        // The chart under the arrow shows that segment's colour.
        const [under] = await pixelsAt(page, [[x, px(chart.top) + kBandY]], scale);
        for (let i = 0; i < 3; ++i)
          assert.ok(Math.abs(under[i] - segment.colour[i]) <= 16, `slot ${slot} chart colour ${under}`);
      }
      if (scale === 2) {
        const sources = await page.$$eval('img', (images) => images.map((image) => image.currentSrc.split('/').pop()));
        assert.deepEqual(sources, ['chart@2x.png', 'logo@2x.png']);
      }
      await page.close();
    });
  }

  test('Equations and Help show their texts and titles with one OK button, and change nothing', async () => {
    const page = await openPage(browser);
    await calculate(page, '100', '1000');
    const before = await snapshot(page);
    for (const item of form.menu.filter((item) => item.name in form.boxes)) {
      for (const close of ['click', 'Escape']) {
        await page.click(`#${item.name}`);
        const box = await waitForBox(page);
        assert.equal(box.title, form.boxes[item.name].title);
        assert.equal(box.text, form.boxes[item.name].text.replaceAll('\r\n', '\n'));
        assert.deepEqual(box.buttons, ['OK']);
        assert.equal(box.role, 'dialog');
        if (close === 'click') await closeBox(page);
        else {
          await page.keyboard.press('Escape');
          await page.waitForFunction(() => !document.getElementById('messageBox').open);
        }
        assert.deepEqual(await snapshot(page), before);
      }
    }
    // The lines shown are the box's own: twelve and ten of them.
    assert.equal(form.boxes.mnuEquationsItem.text.split('\r\n').length, 12);
    assert.equal(form.boxes.mnuHelpItem.text.split('\r\n').length, 10);
    await page.close();
  });

  test('works by keyboard alone: Tab order, Enter in a box does nothing, Space and Enter on Calculate', async () => {
    const page = await openPage(browser);
    const focused = () => page.evaluate(() => document.activeElement?.id ?? '');
    await page.keyboard.type('100');
    await page.keyboard.press('Tab');
    assert.equal(await focused(), 'BattCapTxt');
    await page.keyboard.type('1000');
    await page.keyboard.press('Enter');
    assert.equal((await snapshot(page)).texts.SnsRCalcLbl, control('SnsRCalcLbl').text);
    await page.keyboard.press('Tab');
    assert.equal(await focused(), 'Calc1Btn');
    await page.keyboard.press('Space');
    await page.waitForFunction(() => document.getElementById('ACRLbl').textContent.endsWith('999.99'));
    // Enter presses it too.
    await page.$eval('#ImaxTxt', (box) => {
      box.value = '1000';
    });
    await page.keyboard.press('Enter');
    await page.waitForFunction(() => document.getElementById('ImaxTxt').value === '1000' && document.getElementById('SnsRCalcLbl').textContent.endsWith(': 50'));

    // Alt+Shift+E and Alt+Shift+H open the boxes; Enter on OK closes them.
    for (const [key, item] of [['E', 'mnuEquationsItem'], ['H', 'mnuHelpItem']]) {
      await page.keyboard.down('Alt');
      await page.keyboard.down('Shift');
      await page.keyboard.press(`Key${key}`);
      await page.keyboard.up('Shift');
      await page.keyboard.up('Alt');
      const box = await waitForBox(page);
      assert.equal(box.title, form.boxes[item].title);
      assert.equal(await focused(), 'messageOk');
      await page.keyboard.press('Enter');
      await page.waitForFunction(() => !document.getElementById('messageBox').open);
      assert.equal(await focused(), 'Calc1Btn');
    }
    // Past Calculate the focus leaves the window's controls; no hidden one takes it.
    await page.keyboard.press('Tab');
    const next = await focused();
    assert.ok(!form.controls.some((c) => c.name === next) && !form.menu.some((m) => m.name === next), `Tab went to ${next}`);
    assertNoPageErrors(page);
    await page.close();
  });

  test('a screen reader hears the names, the new figures once, and where the arrow points', async () => {
    const page = await openPage(browser);
    const names = await page.evaluate(() =>
      ['ImaxTxt', 'BattCapTxt'].map((id) => document.getElementById(id).labels[0].textContent),
    );
    assert.deepEqual(names, [control('Label1').text, control('Label2').text]);
    const chartAlt = () => page.$eval('#Image1', (image) => image.alt);
    // The laid-out arrow and bar claim no result before the first sizing.
    assert.equal(await chartAlt(), 'Prescaler selection chart. No prescaler chosen yet');
    assert.equal(await page.$eval('#BattCapBarShape', (bar) => bar.getAttribute('aria-valuetext')), 'No battery sized yet');
    // A meter always has a value: the laid-out bar's full register, which its text overrides.
    assert.equal(await page.$eval('#BattCapBarShape', (bar) => bar.getAttribute('aria-valuenow')), '100');
    const region = await page.$eval('#announcer', (el) => [el.getAttribute('aria-live'), el.textContent]);
    assert.deepEqual(region, ['polite', '']);

    await calculate(page, '100', '1000');
    await page.waitForFunction(() => document.getElementById('announcer').textContent !== '');
    // The record's words, whose own test fixes them.
    const said = await page.$eval('#announcer', (el) => el.textContent);
    assert.equal(said, recordOf('ideal', '100', '1000').announcement);
    assert.ok(said.startsWith('Sense Resistor (mOhm): 278.53, Pre-Scaler M: 128, Charge LSB (uAh): 15.259, ' +
      'Actual Full Scale ACR (mAh): 999.99, '), said);
    assert.ok(said.endsWith(', Battery Capacity (mAh): 1000, Battery fills the whole register'), said);
    assert.equal(await chartAlt(), 'Prescaler selection chart. Arrow at M=128, right of the 5.5 h boundary');
    assert.equal(await page.$eval('#BattCapBarShape', (bar) => bar.getAttribute('aria-valuenow')), '100.0');
    assert.equal(await page.$eval('#BattCapBarShape', (bar) => bar.getAttribute('aria-valuetext')),
      'Battery fills the whole register');
    await typeInto(page, 'ImaxTxt', '');
    await page.click('#Calc1Btn');
    assert.equal(await chartAlt(), 'Prescaler selection chart. No arrow shown');
    await page.close();
  });

  test('prints on one page', async () => {
    const page = await openPage(browser);
    await calculate(page, '100', '1000');
    for (const format of ['A4', 'Letter']) {
      const pdf = await page.pdf({ format, printBackground: true });
      const info = spawnSync('pdfinfo', ['-'], { input: Buffer.from(pdf), encoding: 'utf8' });
      assert.match(info.stdout, /^Pages:\s+1$/m, `${format}: ${info.stdout}${info.stderr}`);
    }
    await page.close();
  });
});
