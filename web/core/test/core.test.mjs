// What the page gets from web/core.js: the window's writes in the window's
// order, the arrow, the bar, the warning, and texts that cross the boundary
// unharmed.
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { before, describe, test } from 'node:test';

import { loadBuiltCore } from './load_core.mjs';

// Line1's ends as laid out: a span of 9960 twips.
const X1 = 720;
const X2 = 10680;

// The chart's rows as sizing/testdata/chart_rows.h holds them; KVG_CHART_ROWS names the program that writes them.
assert.ok(process.env.KVG_CHART_ROWS, 'KVG_CHART_ROWS must name the chart_rows_json program');
const chartRows = JSON.parse(execFileSync(process.env.KVG_CHART_ROWS, { encoding: 'utf8' }));

let core;
before(async () => {
  core = await loadBuiltCore();
});

const names = (result) => result.writes.map(([name]) => name);
const lastText = (result, name) => result.writes.findLast(([control]) => control === name)?.[1];

// The native record of the same command, as kvg_record_facts writes it; KVG_RECORD_FACTS names the program.
assert.ok(process.env.KVG_RECORD_FACTS, 'KVG_RECORD_FACTS must name the kvg_record_facts program');
const native = (...command) => JSON.parse(execFileSync(process.env.KVG_RECORD_FACTS, command, { encoding: 'utf8' }));

// The items of `expected` stand in `actual` in the same order; a figure added to the record may stand between them.
function assertInOrder(actual, expected, what) {
  let at = 0;
  for (const item of actual) if (at < expected.length && JSON.stringify(item) === JSON.stringify(expected[at])) ++at;
  assert.equal(at, expected.length, `${what}: ${JSON.stringify(expected[at])} missing or out of order in ${JSON.stringify(actual)}`);
}

// The record as the page gets it: every field as given, the writes and the
// spoken parts given in that order, and writes and announcement as the native record's.
function assertRecord(result, expected, command) {
  const { writes, announcement, ...rest } = result;
  const { writes: someWrites, announcement: someSaid, ...expectedRest } = expected;
  assert.deepEqual(rest, expectedRest);
  assertInOrder(writes, someWrites, 'writes');
  assertInOrder(announcement.split(', '), someSaid === '' ? [] : someSaid.split(', '), 'announcement');
  const facts = native(...command);
  assert.deepEqual(writes, facts.writes);
  assert.equal(announcement, facts.announcement);
}

describe('sizeIdeal', () => {
  test('the road of one request writes every figure in the window\'s order', () => {
    assertRecord(core.sizeIdeal('100', '1000', X1, X2), {
      stopped: false,
      writes: [
        ['SnsRLbl', 'Sense Resistor (mOhm): 500'],
        ['SnsRtxt', '500'],
        ['SnsRCalcLbl', 'Sense Resistor (mOhm): 500'],
        ['PreSclrLbl', 'Ideal Pre-Scaler M: 229.78'],
        ['PreSclrComb', '128'],
        // Beyond 5.5 h the resistor is recomputed from the capacity and written again.
        ['SnsRLbl', 'Sense Resistor (mOhm): 278.53'],
        ['SnsRtxt', '278.53'],
        ['SnsRCalcLbl', 'Sense Resistor (mOhm): 278.53'],
        ['PreSclrCalcLbl', 'Pre-Scaler M: 128'],
        ['ChrgLSBlbl', 'Charge LSB (uAh): 15.259'],
        ['ACRLbl', 'Actual Full Scale ACR (mAh): 999.99'],
        ['BattCapLbl', 'Battery Capacity (mAh): 1000'],
      ],
      markerSlot: 8,
      barWidthTwips: 9960,
      sharePercent: 100,
      barValue: '100 %',
      barDescription: 'Battery fills the whole register',
      failure: null,
      hidden: [],
      message: null,
      chartDescription: 'Arrow at M=128, right of the 5.5 h boundary',
      // The shown captions once each, with their last texts, then the bar: as the window says it.
      announcement: 'Sense Resistor (mOhm): 278.53, Pre-Scaler M: 128, Charge LSB (uAh): 15.259, '
        + 'Actual Full Scale ACR (mAh): 999.99, Battery Capacity (mAh): 1000, Battery fills the whole register',
    }, ['ideal', '100', '1000']);
  });

  // The rows of the chart that the page draws (bar given), from the table all the suites read.
  const cases = chartRows.filter((row) => row.bar !== null).map((row) => [
    row.current, row.capacity, row.senseResistor, row.idealPreScaler, row.preScaler, row.slot, row.chargeLsb,
    row.fullScaleAcr, row.bar,
  ]);
  for (const [current, capacity, resistor, idealM, m, slot, lsb, acr, bar] of cases) {
    test(`${current} and ${capacity} give slot ${slot}`, () => {
      const result = core.sizeIdeal(current, capacity, X1, X2);
      const rewritten = slot === 8 ? ['SnsRLbl', 'SnsRtxt', 'SnsRCalcLbl'] : [];
      assertInOrder(names(result), [
        'SnsRLbl', 'SnsRtxt', 'SnsRCalcLbl', 'PreSclrLbl', 'PreSclrComb', ...rewritten,
        'PreSclrCalcLbl', 'ChrgLSBlbl', 'ACRLbl', 'BattCapLbl',
      ], 'names');
      assert.deepEqual(names(result), names(native('ideal', current, capacity)));
      assert.equal(lastText(result, 'SnsRLbl'), `Sense Resistor (mOhm): ${resistor}`);
      assert.equal(lastText(result, 'SnsRtxt'), resistor);
      assert.equal(lastText(result, 'SnsRCalcLbl'), `Sense Resistor (mOhm): ${resistor}`);
      assert.equal(lastText(result, 'PreSclrLbl'), `Ideal Pre-Scaler M: ${idealM}`);
      assert.equal(lastText(result, 'PreSclrComb'), m);
      assert.equal(lastText(result, 'PreSclrCalcLbl'), `Pre-Scaler M: ${m}`);
      assert.equal(lastText(result, 'ChrgLSBlbl'), `Charge LSB (uAh): ${lsb}`);
      assert.equal(lastText(result, 'ACRLbl'), `Actual Full Scale ACR (mAh): ${acr}`);
      assert.equal(lastText(result, 'BattCapLbl'), `Battery Capacity (mAh): ${capacity}`);
      assert.equal(result.markerSlot, slot);
      assert.ok(Math.abs(result.barWidthTwips - bar) < 0.01, `bar ${result.barWidthTwips}, not ${bar}`);
      assert.equal(result.failure, null);
      assert.equal(result.stopped, false);
    });
  }

  test('the guard stops on an empty or "0" box, and only on those', () => {
    for (const [current, capacity] of [['', '1000'], ['0', '1000'], ['100', ''], ['100', '0'], ['0', '']]) {
      assert.deepEqual(core.sizeIdeal(current, capacity, X1, X2),
        { stopped: true, writes: [], markerSlot: null, barWidthTwips: null, sharePercent: null, barValue: null,
          barDescription: null, failure: null, hidden: [], message: null, chartDescription: 'No arrow shown',
          announcement: '' },
        `"${current}", "${capacity}"`);
    }
    for (const current of ['0.0', '00', 'abc', ' 0', '1e999']) {
      const result = core.sizeIdeal(current, '1000', X1, X2);
      assert.equal(result.stopped, false, current);
      assert.deepEqual(result.writes, [], current);
      assert.equal(result.markerSlot, null);
      assert.match(result.failure, /^A maximum current of /, current);
      assert.doesNotMatch(result.failure, /inf|nan/i);
    }
    assert.equal(core.sizeIdeal('0.0', '1000', X1, X2).failure,
      'A maximum current of 0.0 mA reads as 0 and gives no finite sense resistor. Enter a current other than 0.');
  });

  test('a resistor that rounds to 0 keeps the figures before the charge LSB and its arrow', () => {
    const result = core.sizeIdeal('100000000', '1000', X1, X2);
    assert.deepEqual(result.writes, [
      ['SnsRLbl', 'Sense Resistor (mOhm): 0'],
      ['SnsRtxt', '0'],
      ['SnsRCalcLbl', 'Sense Resistor (mOhm): 0'],
      ['PreSclrLbl', 'Ideal Pre-Scaler M: 0'],
      ['PreSclrComb', '1'],
      ['PreSclrCalcLbl', 'Pre-Scaler M: 1'],
    ]);
    assert.equal(result.markerSlot, 0);
    assert.equal(result.barWidthTwips, null);
    assert.match(result.failure, /rounds to 0 mOhm/);
  });

  test('an empty register writes every caption, then fails before the bar', () => {
    const result = core.sizeIdeal('0.1', '0.0', X1, X2);
    assertInOrder(result.writes, [
      ['ChrgLSBlbl', 'Charge LSB (uAh): 0'],
      ['ACRLbl', 'Actual Full Scale ACR (mAh): 0'],
      ['BattCapLbl', 'Battery Capacity (mAh): 0.0'],
    ], 'writes');
    assert.deepEqual(result.writes.at(-1), ['BattCapLbl', 'Battery Capacity (mAh): 0.0']);
    assert.deepEqual(result.writes, native('ideal', '0.1', '0.0').writes);
    assert.equal(result.markerSlot, 0);
    assert.equal(result.barWidthTwips, null);
    assert.match(result.failure, /capacity bar cannot be drawn/);
  });

  test('a width beyond the float range is held at its edge, as the window holds it', () => {
    const floatMax = 3.4028234663852886e38;
    assert.equal(core.sizeIdeal('100', '-1e300', X1, X2).barWidthTwips, -floatMax);
    assert.equal(core.sizeIdeal('-100', '-1e300', X1, X2).barWidthTwips, floatMax);
    assert.equal(core.sizeIdeal('100', '-1e300', X1, X2).failure, null);
  });

  test('the bar spans the line ends it is given', () => {
    assert.equal(core.sizeIdeal('100', '1000', 0, 100).barWidthTwips, 100);
    assert.ok(Math.abs(core.sizeIdeal('1000', '100', 100, 200).barWidthTwips - 57.445) < 0.001);
  });
});

describe('sizeAdjusted', () => {
  test('after the road of one request it gives the current the resistor allows', () => {
    assertRecord(core.sizeAdjusted('278.53', '128', '1000', X1, X2), {
      stopped: false,
      writes: [
        ['MaxIlbl', 'Maximum Current (mA): 179.51'],
        ['ImaxTxt', '179.51'],
        ['ChrgLSBlbl', 'Charge LSB (uAh): 15.259'],
        ['ACRLbl', 'Actual Full Scale ACR (mAh): 999.99'],
        ['BattCapLbl', 'Battery Capacity (mAh): 1000'],
      ],
      markerSlot: null,
      barWidthTwips: 9960,
      sharePercent: 100,
      barValue: '100 %',
      barDescription: 'Battery fills the whole register',
      failure: null,
      hidden: [],
      message: null,
      chartDescription: 'No arrow shown',
      // The hidden column's caption is not read.
      announcement: 'Charge LSB (uAh): 15.259, Actual Full Scale ACR (mAh): 999.99, Battery Capacity (mAh): 1000, '
        + 'Battery fills the whole register',
    }, ['adjusted', '278.53', '128', '1000']);
  });

  // resistor, M, capacity, current, charge LSB, ACR, bar
  const cases = [
    ['250', '32', '200', '200', '4.25', '278.53', (9960 * 200) / 278.53],
    ['500', '128', '', '100', '8.5', '557.06', 0],
    ['500', '1', '', '100', '0.066', '4.35', 0],
    ['500mOhm', '4', '10', '100', '0.266', '17.41', (9960 * 10) / 17.41],
  ];
  for (const [resistor, m, capacity, current, lsb, acr, bar] of cases) {
    test(`${resistor} at M=${m} with capacity "${capacity}"`, () => {
      const result = core.sizeAdjusted(resistor, m, capacity, X1, X2);
      assertInOrder(result.writes, [
        ['MaxIlbl', `Maximum Current (mA): ${current}`],
        ['ImaxTxt', current],
        ['ChrgLSBlbl', `Charge LSB (uAh): ${lsb}`],
        ['ACRLbl', `Actual Full Scale ACR (mAh): ${acr}`],
        ['BattCapLbl', `Battery Capacity (mAh): ${capacity}`],
      ], 'writes');
      assert.deepEqual(result.writes, native('adjusted', resistor, m, capacity).writes);
      assert.equal(result.markerSlot, null);
      assert.ok(Math.abs(result.barWidthTwips - bar) < 0.01, `bar ${result.barWidthTwips}, not ${bar}`);
      assert.equal(result.failure, null);
    });
  }

  test('only the resistor is guarded', () => {
    for (const resistor of ['', '0']) {
      assert.deepEqual(core.sizeAdjusted(resistor, '128', '1000', X1, X2),
        { stopped: true, writes: [], markerSlot: null, barWidthTwips: null, sharePercent: null, barValue: null,
          barDescription: null, failure: null, hidden: [], message: null, chartDescription: 'No arrow shown',
          announcement: '' });
    }
    assert.equal(core.sizeAdjusted('500', '128', '0', X1, X2).stopped, false);
    for (const resistor of ['0.0', '00', ' 0']) {
      const result = core.sizeAdjusted(resistor, '128', '1000', X1, X2);
      assert.deepEqual(result.writes, [], resistor);
      assert.ok(result.failure.length > 0, resistor);
    }
  });

  test('an empty register fails after the captions, before the bar', () => {
    const result = core.sizeAdjusted('900000', '1', '0', X1, X2);
    assertInOrder(result.writes, [
      ['MaxIlbl', 'Maximum Current (mA): 0.06'],
      ['ImaxTxt', '0.06'],
      ['ChrgLSBlbl', 'Charge LSB (uAh): 0'],
      ['ACRLbl', 'Actual Full Scale ACR (mAh): 0'],
      ['BattCapLbl', 'Battery Capacity (mAh): 0'],
    ], 'writes');
    assert.deepEqual(result.writes, native('adjusted', '900000', '1', '0').writes);
    assert.equal(result.barWidthTwips, null);
    assert.match(result.failure, /capacity bar cannot be drawn/);
  });
});

describe('texts across the boundary', () => {
  test('any Unicode, a NUL included, comes back exactly as typed', () => {
    const capacity = '1000 mAh\u0000 µΩ ✓ 🔋 \u202f';
    const result = core.sizeIdeal('100', capacity, X1, X2);
    assert.equal(lastText(result, 'BattCapLbl'), `Battery Capacity (mAh): ${capacity}`);
    assert.equal(result.failure, null);
    assert.equal(core.readNumber('5\u00007'), 5);
  });

  test('a long quoted input is cut between characters, never inside one', () => {
    for (const current of ['é'.repeat(40), '🔋'.repeat(40), `x${'€'.repeat(40)}`]) {
      const { failure } = core.sizeIdeal(current, '1000', X1, X2);
      assert.ok(failure.startsWith(`A maximum current of ${current.slice(0, 4)}`), failure);
      assert.ok(!failure.includes('\ufffd'), failure);
      assert.ok(failure.includes('...'), failure);
    }
  });

  test('a huge pasted text is sized and its memory given back, call after call', () => {
    const capacity = `1000 ${'x'.repeat(4 * 1024 * 1024)}`;
    const huge = `1${'0'.repeat(4 * 1024 * 1024)}`;
    const sizeBoth = () => [core.sizeIdeal('100', capacity, X1, X2), core.sizeAdjusted(huge, '128', huge, X1, X2)];
    sizeBoth();
    const heapAfterOne = core.heapBytes();
    let ideal, adjusted;
    for (let i = 0; i < 20; ++i) [ideal, adjusted] = sizeBoth();
    assert.equal(core.heapBytes(), heapAfterOne);
    assert.equal(lastText(ideal, 'BattCapLbl'), `Battery Capacity (mAh): ${capacity}`);
    assert.equal(ideal.markerSlot, 8);
    assert.equal(ideal.failure, null);
    assert.match(adjusted.failure, /too large/);
  });

  test('bad arguments are refused in JavaScript, before the core sees them', () => {
    assert.throws(() => core.sizeIdeal('100', '1000', NaN, X2), TypeError);
    assert.throws(() => core.sizeAdjusted('500', '128', '1000', X1, undefined), TypeError);
    assert.throws(() => core.numberText(Infinity), TypeError);
    assert.throws(() => core.roundByPattern('1.5', '0'), TypeError);
  });

  test('the number rules come straight from the core', () => {
    assert.equal(core.readNumber('  12.5mA'), 12.5);
    assert.equal(core.readNumber('-1e999'), -Infinity);
    assert.equal(core.roundByPattern(2.675, '####0.00'), 2.68);
    assert.ok(Object.is(core.roundByPattern(-0.001, '####0.00'), 0));
    assert.equal(core.roundByPattern(Infinity, '####0.00'), Infinity);
    assert.equal(core.numberText(-0), '0');
    assert.equal(core.numberText(5e24), '5E+24');
    assert.equal(core.numberText(1e-7), '1E-07');
    assert.equal(core.numberText(999999999999999.9), '999999999999999.9');
  });
});

describe('sizeParts', () => {
  const cell = (row, key) => row.cells.find(([k]) => k === key)?.[1];

  test('lists each series below and above the ideal resistor, with the same figures as kvgsize', () => {
    const table = core.sizeParts({ current: '100', capacity: '1000' });
    assert.equal(table.sized, true);
    assert.equal(table.idealResistor, '278.53');
    assert.deepEqual(table.rows.map((row) => `${row.series} ${row.side} ${cell(row, 'Resistor')}`), [
      'E24 below 270', 'E24 above 300', 'E48 below 274', 'E48 above 287',
      'E96 below 274', 'E96 above 280', 'E192 below 277', 'E192 above 280',
    ]);
    const layout = core.partsLayout();
    // Every cell in the columns' order, keyed as the JSON of kvgsize parts.
    for (const row of table.rows) assert.deepEqual(row.cells.map(([key]) => key), layout.columns.map((c) => c.key));
    const above = table.rows[1];
    assert.equal(cell(above, 'FullScaleAcr'), '928.43');
    assert.equal(cell(above, 'Fits'), 'no');
    assert.equal(cell(above, 'Breaks'), 'register margin -7.16 % (1.225 % needed)');
    assert.equal(cell(table.rows[6], 'Breaks'), 'register margin 0.55 % (1.225 % needed)');  // E192 277
    assert.deepEqual(table.rows.map((row) => row.recommended), [true, false, false, false, false, false, false, false]);
    assert.match(table.recommendation, /^Buy E24 270 mOhm at M = 128, rated 0.05 W,/);
    // Copy table's text opens with the context, then the table under its headings.
    assert.match(table.tsv, /^Maximum Current \(mA\)\t100\nBattery Capacity \(mAh\)\t1000\n/);
    assert.match(table.tsv, /\nRecommendation\tBuy E24 270 mOhm/);
    assert.match(table.tsv, /\n\nSeries\tSide\tPart\tResistor \(mOhm\)\t/);
    assert.deepEqual(table.accuracy, [['Tolerance', '1'], ['Tcr', '50'], ['Drift', '0.225'], ['WorstCase', '1.225'],
      ['Rss', '1.025'], ['ChargeError', '12.25']]);
    assert.deepEqual(layout.series, ['E24', 'E48', 'E96', 'E192']);
    assert.match(layout.accuracyHelp, /not the gauge's own error/);
  });

  test('a stock list and one series, a stock with nothing below, and a failing sizing', () => {
    const table = core.sizeParts({ current: '100', capacity: '1000', stock: '300, 330', series: 'E96', peak: '150' });
    assert.deepEqual(table.rows.map((row) => `${row.series} ${row.side}`), ['E96 below', 'E96 above', 'stock above']);
    assert.equal(cell(table.rows[2], 'Resistor'), '300');
    assert.equal(cell(table.rows[2], 'SenseVoltage'), '45');  // 150 mA through 300 mOhm
    assert.deepEqual(table.notes, ['No stock value at or below 278.53 mOhm.']);
    const failed = core.sizeParts({ current: '0.0', capacity: '1000' });
    assert.equal(failed.sized, false);
    assert.equal(failed.failure, core.sizeIdeal('0.0', '1000', X1, X2).failure);
    // A bad tolerance blanks the budget and the verdicts, not the resistors and figures.
    const tolerance = core.sizeParts({ current: '100', capacity: '1000', tolerance: 'abc' });
    assert.equal(tolerance.sized, true);
    assert.deepEqual(tolerance.faults, [['tolerance', 'A tolerance of "abc" % is not a number. Enter a number.']]);
    assert.equal(cell(tolerance.rows[0], 'Resistor'), '270');
    assert.equal(cell(tolerance.rows[0], 'Fits'), '-');
    assert.equal(cell(tolerance.rows[0], 'WorstCase'), '-');
    assert.equal(tolerance.recommendation, '');
  });

  test('the inputs beside the table start at the defaults the sizing takes, and each key reaches it', () => {
    const { inputs } = core.partsLayout();
    assert.deepEqual(inputs.map((input) => [input.name, input.key, input.default, input.numeric]), [
      ['PartsPeakTxt', 'peak', '', true], ['PartsToleranceTxt', 'tolerance', '1', true],
      ['PartsTcrTxt', 'tcr', '50', true], ['PartsTminTxt', 'tmin', '-20', true],
      ['PartsTmaxTxt', 'tmax', '60', true], ['PartsStockTxt', 'stock', '', false],
    ]);
    const sized = (values) => JSON.stringify(core.sizeParts({ current: '100', capacity: '1000', ...values }));
    const defaults = Object.fromEntries(inputs.map((input) => [input.key, input.default]));
    assert.equal(sized(defaults), sized({}));
    // A new value under each key changes the table.
    for (const input of inputs) assert.notEqual(sized({ ...defaults, [input.key]: '1000' }), sized(defaults), input.key);
    for (const input of inputs) assert.ok(input.caption.endsWith(':'), input.caption);
  });
});
