// The two commands in a real browser: every text the page writes is the text
// kvgsize gives on the same inputs, failures explain themselves in the
// warning box and keep the figures before them, and the guards stay quiet.
import assert from 'node:assert/strict';
import { spawnSync } from 'node:child_process';
import { after, before, beforeEach, describe, test } from 'node:test';
import {
  assertNoPageErrors,
  browserName,
  calculate as calculateOn,
  closeBox,
  form,
  openPage,
  px,
  snapshot,
  startBrowser,
  typeInto,
  waitForBox,
} from './page.mjs';

const kvgsize = process.env.KVGSIZE ?? 'build/cli/kvgsize';
const kSpan = 10680 - 720;

// kvgsize's record, each number kept as the text it wrote; or, when it fails,
// its message as the window's warning words it.
function sized(mode, first, second) {
  const run = spawnSync(kvgsize, ['--json', mode, '--', first, second], { encoding: 'utf8' });
  if (run.status !== 0) {
    return { status: run.status, stderr: run.stderr, explanation: run.stderr.replace(/^kvgsize: /, '').trimEnd() };
  }
  const record = {};
  for (const [, key, value] of run.stdout.matchAll(/"(\w+)":("[^"]*"|[^,}]+)/g))
    record[key] = value.startsWith('"') ? value.slice(1, -1) : value;
  return { status: 0, record };
}

// The texts a test did not type itself.
const typed = { ideal: ['ImaxTxt', 'BattCapTxt'], adjusted: ['ImaxTxt', 'BattCapTxt', 'SnsRtxt', 'PreSclrComb'] };
const untyped = (texts, mode) => Object.fromEntries(Object.entries(texts).filter(([name]) => !typed[mode].includes(name)));

// The figure's text after its caption.
const after_ = (text, prefix) => {
  assert.ok(text.startsWith(prefix), `${JSON.stringify(text)} starts with ${JSON.stringify(prefix)}`);
  return text.slice(prefix.length);
};

let browser;
let page;
before(async () => {
  browser = await startBrowser();
});
after(async () => {
  await browser?.close();
});
beforeEach(async () => {
  await page?.close();
  page = await openPage(browser);
});

const calculate = (current, capacity) => calculateOn(page, current, capacity);

// Shows and enables the hidden column, as no user of the page can, and runs it.
async function calculateAdjusted(resistor, preScaler, capacity) {
  await typeInto(page, 'BattCapTxt', capacity);
  await page.evaluate(
    (resistor, preScaler) => {
      for (const el of document.querySelectorAll('[hidden]')) {
        if (el.closest('#Frame1')) continue;
        el.hidden = false;
        el.disabled = false;
      }
      document.getElementById('SnsRtxt').value = resistor;
      document.getElementById('PreSclrComb').value = preScaler;
      document.getElementById('Calc2Btn').click();
    },
    resistor,
    preScaler,
  );
}

describe(`the page in ${browserName}`, () => {
  // The page's golden output: every text the sizing changes. A new figure adds its line here.
  test('the road of one request: 100 mA and 1000 mAh', async () => {
    const opened = await snapshot(page);
    await calculate('100', '1000');
    const shown = await snapshot(page);
    const changed = Object.fromEntries(Object.entries(shown.texts).filter(([name, text]) => opened.texts[name] !== text));
    assert.deepEqual(changed, {
      ImaxTxt: '100',
      BattCapTxt: '1000',
      SnsRCalcLbl: 'Sense Resistor (mOhm): 278.53',
      PreSclrCalcLbl: 'Pre-Scaler M: 128',
      ChrgLSBlbl: 'Charge LSB (uAh): 15.259',
      ACRLbl: 'Actual Full Scale ACR (mAh): 999.99',
      BattCapLbl: 'Battery Capacity (mAh): 1000',
      PreSclrLbl: 'Ideal Pre-Scaler M: 229.78',
      SnsRtxt: '278.53',
      SnsRLbl: 'Sense Resistor (mOhm): 278.53',
    });
    assert.equal(shown.texts.SnsRCalcLbl, 'Sense Resistor (mOhm): 278.53');
    assert.equal(shown.texts.PreSclrCalcLbl, 'Pre-Scaler M: 128');
    assert.equal(shown.texts.ChrgLSBlbl, 'Charge LSB (uAh): 15.259');
    assert.equal(shown.texts.ACRLbl, 'Actual Full Scale ACR (mAh): 999.99');
    assert.equal(shown.texts.BattCapLbl, 'Battery Capacity (mAh): 1000');
    assert.equal(shown.texts.SnsRtxt, '278.53');
    assert.equal(shown.texts.PreSclrComb, '128');
    assert.deepEqual(shown.arrows, [8]);
    assert.equal(shown.barTwips, kSpan);
    assert.ok(Math.abs(shown.barPixels - px(kSpan)) < 1, `bar ${shown.barPixels} px`);
    assert.equal(shown.dialog, false);
    assertNoPageErrors(page);
  });

  // Inputs as typed; kvgsize gets the same texts.
  const idealCases = [
    ['100', '1000'],
    ['1000', '100'],
    ['2000', '10'],
    ['50', '200'],
    ['3', '1'],
    ['100', '550'],
    ['100', '1000mAh'],
    ['12.5mA', '300'],
    ['1e3', '5000'],
    ['1,5', '7'],
    ['-100', '1000'],
    ['100', '0.0'],
    ['100', '-1000'],
  ];
  for (const [current, capacity] of idealCases) {
    test(`Calculate with ${current} and ${capacity} writes what kvgsize gives`, async () => {
      const expected = sized('ideal', current, capacity);
      assert.equal(expected.status, 0, expected.stderr);
      const r = expected.record;
      await calculate(current, capacity);
      const shown = await snapshot(page);
      assert.equal(after_(shown.texts.SnsRCalcLbl, 'Sense Resistor (mOhm): '), r.SenseResistor);
      assert.equal(after_(shown.texts.PreSclrCalcLbl, 'Pre-Scaler M: '), r.PreScalerText);
      assert.equal(after_(shown.texts.ChrgLSBlbl, 'Charge LSB (uAh): '), r.ChargeLsb);
      assert.equal(after_(shown.texts.ACRLbl, 'Actual Full Scale ACR (mAh): '), r.FullScaleAcr);
      assert.equal(after_(shown.texts.BattCapLbl, 'Battery Capacity (mAh): '), capacity);
      // The hidden column follows the first one.
      assert.equal(after_(shown.texts.SnsRLbl, 'Sense Resistor (mOhm): '), r.SenseResistor);
      assert.equal(shown.texts.SnsRtxt, r.SenseResistor);
      assert.equal(after_(shown.texts.PreSclrLbl, 'Ideal Pre-Scaler M: '), r.IdealPreScaler);
      assert.equal(shown.texts.PreSclrComb, r.PreScalerText);
      assert.equal(shown.texts.MaxIlbl, 'Maximum Current (mA):');
      assert.deepEqual(shown.arrows, [Number(r.MarkerSlot)]);
      // kvgsize's share is rounded to two decimals: half a twip of the span at most.
      const share = Number(r.CapacityShare);
      const widthTwips = share > 0 ? (kSpan * share) / 100 : Math.min(shown.barTwips, 0);
      assert.ok(Math.abs(shown.barTwips - widthTwips) <= 0.5 + 1e-9, `bar ${shown.barTwips} twips, share ${share}`);
      assert.ok(Math.abs(shown.barPixels - Math.max(0, px(shown.barTwips))) < 1, `bar ${shown.barPixels} px`);
      assert.equal(shown.dialog, false);
      assertNoPageErrors(page);
    });
  }

  const adjustedCases = [
    ['278.53', '128', '1000'],
    ['250', '32', '200'],
    ['500', '128', ''],
    ['500', '1', '1000'],
    ['50', '8', '12.5'],
  ];
  for (const [resistor, preScaler, capacity] of adjustedCases) {
    test(`the second column with ${resistor} mOhm, M ${preScaler} and ${capacity || 'no'} capacity`, async () => {
      const expected = sized('adjusted', resistor, preScaler);
      assert.equal(expected.status, 0, expected.stderr);
      const r = expected.record;
      await calculate('100', '1000');
      await calculateAdjusted(resistor, preScaler, capacity);
      const shown = await snapshot(page);
      assert.equal(after_(shown.texts.MaxIlbl, 'Maximum Current (mA): '), r.MaxCurrent);
      assert.equal(shown.texts.ImaxTxt, r.MaxCurrent);
      assert.equal(after_(shown.texts.ChrgLSBlbl, 'Charge LSB (uAh): '), r.ChargeLsb);
      assert.equal(after_(shown.texts.ACRLbl, 'Actual Full Scale ACR (mAh): '), r.FullScaleAcr);
      assert.equal(after_(shown.texts.BattCapLbl, 'Battery Capacity (mAh): '), capacity);
      // The first column's resistor and prescaler keep the ideal sizing's.
      assert.equal(shown.texts.SnsRCalcLbl, 'Sense Resistor (mOhm): 278.53');
      assert.equal(shown.texts.PreSclrCalcLbl, 'Pre-Scaler M: 128');
      assert.deepEqual(shown.arrows, []);
      const acr = Number(r.FullScaleAcr);
      const c = capacity === '' ? 0 : Number(capacity);
      const widthTwips = acr - c >= 0 ? (kSpan * c) / acr : kSpan;
      assert.ok(Math.abs(shown.barTwips - widthTwips) < 0.01, `bar ${shown.barTwips} twips, not ${widthTwips}`);
      assertNoPageErrors(page);
    });
  }

  // A failing step keeps the figures of the run before; the box says why,
  // in kvgsize's words.
  const failures = [
    ['ideal', '0.0', '1000'],
    ['ideal', 'abc', '1000'],
    ['ideal', ' 0', '1000'],
    ['ideal', '1e400', '1000'],
    ['adjusted', '0.0', '128'],
    ['adjusted', '00', '128'],
  ];
  // Runs a command over the figures of 100 mA and 1000 mAh, and gives those figures.
  async function overAFullSizing(mode, first, second) {
    await calculate('100', '1000');
    const before = await snapshot(page);
    if (mode === 'ideal') await calculate(first, second);
    else await calculateAdjusted(first, second, '1000');
    return before;
  }
  function assertOnlyArrowsHidden(shown, before, mode) {
    assert.deepEqual(shown.arrows, []);
    assert.deepEqual(untyped(shown.texts, mode), untyped(before.texts, mode));
    assert.equal(shown.barTwips, before.barTwips);
  }

  for (const [mode, first, second] of failures) {
    test(`${mode} with ${JSON.stringify(first)} warns and changes no figure`, async () => {
      const expected = sized(mode, first, second);
      assert.equal(expected.status, 1);
      const before = await overAFullSizing(mode, first, second);
      const box = await waitForBox(page);
      assert.equal(box.title, form.title);
      assert.equal(box.text, expected.explanation);
      assert.equal(box.role, 'alertdialog');
      assert.deepEqual(box.buttons, ['OK']);
      await closeBox(page);
      assertOnlyArrowsHidden(await snapshot(page), before, mode);
    });
  }

  // Typed texts that hide a character: the box says kvgsize's warnings, the
  // figures are those of the numbers they read as, and no text the page
  // writes holds the hidden character.
  const hiddenCases = [
    ['100', '1\u200b000', '100', '1'],
    ['1\u00ad00', '1000\u2066', '1', '1000'],
  ];
  for (const [current, capacity, plainCurrent, plainCapacity] of hiddenCases) {
    test(`Calculate with ${JSON.stringify(current)} and ${JSON.stringify(capacity)} warns as kvgsize does`, async () => {
      const run = spawnSync(kvgsize, ['ideal', '--', current, capacity], { encoding: 'utf8' });
      assert.equal(run.status, 0);
      const warnings = run.stderr.trimEnd().split('\n').map((line) => line.replace(/^kvgsize: /, ''));
      assert.ok(warnings.every((line) => line.includes(' holds a character that does not show')), run.stderr);
      await calculate(plainCurrent, plainCapacity);
      const plain = await snapshot(page);
      assert.equal(plain.dialog, false);
      await calculate(current, capacity);
      const box = await waitForBox(page);
      assert.equal(box.text, warnings.join(' '));
      assert.equal(box.role, 'alertdialog');
      await closeBox(page);
      const shown = await snapshot(page);
      assert.deepEqual([shown.texts.ImaxTxt, shown.texts.BattCapTxt], [current, capacity]);
      assert.deepEqual(untyped(shown.texts, 'ideal'), untyped(plain.texts, 'ideal'));
      assert.deepEqual(shown.arrows, plain.arrows);
      assert.equal(shown.barTwips, plain.barTwips);
      for (const text of Object.values(untyped(shown.texts, 'ideal'))) assert.doesNotMatch(text, /[\u00ad\u200b-\u200f\u2066]/u);
      assertNoPageErrors(page);
    });
  }

  test('the second column refuses a resistor whose maximum current rounds to 0 mA, as kvgsize does', async () => {
    const expected = sized('adjusted', '1e308', '128');
    assert.equal(expected.status, 1);
    await calculate('1000', '100');
    const before = await snapshot(page);
    await calculateAdjusted('1e308', '128', '100');
    const box = await waitForBox(page);
    assert.equal(box.text, expected.explanation);
    assert.match(box.text, /rounds to 0 mA/);
    await closeBox(page);
    const shown = await snapshot(page);
    assert.deepEqual(shown.arrows, []);
    assert.deepEqual(untyped(shown.texts, 'adjusted'), untyped(before.texts, 'adjusted'));
  });

  test('a failure at the bar keeps every figure before it', async () => {
    const expected = sized('ideal', '0.1', '0.0');
    assert.equal(expected.status, 1);
    await calculate('100', '1000');
    await calculate('0.1', '0.0');
    const box = await waitForBox(page);
    assert.equal(box.text, expected.explanation);
    await closeBox(page);
    const shown = await snapshot(page);
    assert.equal(shown.texts.SnsRCalcLbl, 'Sense Resistor (mOhm): 500000');
    assert.equal(shown.texts.PreSclrCalcLbl, 'Pre-Scaler M: 1');
    assert.equal(shown.texts.ACRLbl, 'Actual Full Scale ACR (mAh): 0');
    assert.equal(shown.texts.BattCapLbl, 'Battery Capacity (mAh): 0.0');
    assert.deepEqual(shown.arrows, [0]);
    // The bar keeps the width of the run before.
    assert.equal(shown.barTwips, kSpan);
  });

  const guards = [
    ['ideal', '', '1000'],
    ['ideal', '0', '1000'],
    ['ideal', '100', ''],
    ['ideal', '100', '0'],
    ['adjusted', '', '128'],
    ['adjusted', '0', '128'],
  ];
  for (const [mode, first, second] of guards) {
    test(`${mode} with ${JSON.stringify(first)} and ${JSON.stringify(second)} only hides the arrows`, async () => {
      assert.equal(sized(mode, first, second).status, 2);
      const before = await overAFullSizing(mode, first, second);
      const shown = await snapshot(page);
      assert.equal(shown.dialog, false);
      assertOnlyArrowsHidden(shown, before, mode);
    });
  }
});
