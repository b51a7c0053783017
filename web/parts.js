// The Parts panel: the real resistors for the window's inputs, as the core
// tabulates them, below the window. It reads the window's two inputs and
// never writes a control of the window; it follows every keystroke in them
// and in its own inputs while it is open. Every caption and text in it is
// the core's. It stands empty and hidden once the core is there, and is
// filled when it first opens.
//   startParts(corePromise, loadPartsCore); then the menu item's command is
// openParts. The table's sizing comes from loadPartsCore, called when the
// panel first opens.
import { byName, textOf } from './controls.js';
import { boundToBox, noteCut } from './design.js';

export const kPartsItem = 'mnuPartsItem';
const kPanel = 'PartsPanel';
const kWindowInputs = ['ImaxTxt', 'BattCapTxt'];
const kRowHeads = ['Series', 'Side'];
const kFailure = 'PartsFailure';

let core = null;
let layout = null;
let ready = null;
let sized = () => ready;
// Values given before the panel is filled, by key, and the keys whose text
// was cut to a box's bound.
let pending = new Map();
const pendingCut = new Set();
// What "Copy table" gives: the table drawn last, with its context.
let shownTsv = '';
// A parts library read from a file: { name, text }.
let library = null;

const panel = () => byName(kPanel);
const filled = () => panel()?.firstChild != null;
const partsLayout = () => (layout ??= core.partsLayout());
const element = (tag, properties = {}, ...children) => {
  const made = Object.assign(document.createElement(tag), properties);
  made.append(...children);
  return made;
};
const isOpen = () => filled() && panel().hidden === false;
// A phone lays the table out as cards (parts.css), which drops a table's roles in some browsers: they are given.
const withRole = (el, role) => {
  el.setAttribute('role', role);
  return el;
};

function inputField(input) {
  const box = element('input', {
    id: input.name,
    type: 'text',
    value: input.default,
    autocomplete: 'off',
    spellcheck: false,
    className: 'parts-textbox',
  });
  // The window's bound on a text box holds for these too.
  box.maxLength = byName(kWindowInputs[0]).maxLength;
  box.dataset.key = input.key;
  // What an empty box stands for, as the window's box says it.
  if (input.placeholder) box.placeholder = input.placeholder;
  // Read with the box, why nothing is sized; no live region repeats it at every keystroke.
  box.setAttribute('aria-describedby', kFailure);
  if (input.numeric) box.inputMode = 'decimal';
  const field = element('div', { className: 'parts-field' }, element('label', { htmlFor: input.name }, input.caption));
  if (input.key !== 'stock') {
    field.append(box);
    return field;
  }
  // A library from a file, of any length, by the picker or dropped on the box.
  const open = element('button', { id: 'PartsOpenBtn', type: 'button', className: 'parts-close', title: layout.openDescription },
    layout.openCaption);
  open.addEventListener('click', () => {
    // A picker of its own each time, outside the panel's boxes.
    const picker = element('input', { type: 'file', accept: '.csv,.txt,text/csv,text/plain' });
    picker.addEventListener('change', () => {
      if (picker.files[0]) openLibrary(picker.files[0]);
    });
    picker.click();
  });
  box.addEventListener('dragover', (event) => event.preventDefault());
  box.addEventListener('drop', (event) => {
    const [file] = event.dataTransfer?.files ?? [];
    if (!file) return;
    event.preventDefault();
    openLibrary(file);
  });
  field.append(element('div', { className: 'parts-stock-row' }, box, open));
  return field;
}

// The file's text stands in for the stock box while the box shows its name; typing takes over.
async function openLibrary(file) {
  const text = await file.text();
  library = { name: file.name, text };
  panel().querySelector('input[data-key="stock"]').value = file.name;
  refresh();
}

const stockBox = () => panel().querySelector('input[data-key="stock"]');
const fromLibrary = () => library !== null && stockBox().value === library.name;

function header(column) {
  const cell = withRole(element('th', { scope: 'col' }, column.caption), 'columnheader');
  cell.dataset.column = column.key;
  if (column.unit !== '') cell.append(' ', element('span', { className: 'parts-unit' }, `(${column.unit})`));
  return cell;
}

// The panel is a named region after the window; it holds nothing until it opens.
function place() {
  const section = element('section', { id: kPanel, className: 'parts', hidden: true });
  section.setAttribute('aria-labelledby', 'PartsHeading');
  section.addEventListener('input', refresh);
  section.addEventListener('keydown', (event) => {
    if (event.key === 'Escape' && !event.defaultPrevented) {
      event.preventDefault();
      closeParts();
    }
  });
  document.querySelector('.stage').after(section);
  byName(kPartsItem).setAttribute('aria-controls', kPanel);
}

// Its content: the inputs, the candidates' table, the notes, the accuracy
// budget and the help texts.
function build() {
  partsLayout();
  const heading = element('h2', { id: 'PartsHeading', tabIndex: -1 }, layout.title);
  const close = element('button', { id: 'PartsCloseBtn', type: 'button', className: 'parts-close' }, layout.close);
  close.addEventListener('click', closeParts);
  const series = element('select', { id: 'PartsSeriesComb', className: 'parts-textbox parts-series' },
    element('option', { value: '' }, layout.everySeries),
    ...layout.series.map((name) => element('option', { value: name }, name)));
  const inputs = element('fieldset', { className: 'parts-inputs' }, element('legend', {}, layout.inputsCaption),
    ...layout.inputs.map(inputField),
    element('div', { className: 'parts-field' }, element('label', { htmlFor: series.id }, layout.seriesCaption), series));
  const copy = element('button', { id: 'PartsCopyBtn', type: 'button', className: 'parts-close', title: layout.copyDescription },
    layout.copyTable);
  copy.addEventListener('click', () => navigator.clipboard?.writeText(shownTsv));
  const table = withRole(element('table', { id: 'PartsTable' },
    element('caption', { id: 'PartsTableCaption' }, layout.tableCaption),
    withRole(element('thead', {}, withRole(element('tr', {}, ...layout.columns.map(header)), 'row')), 'rowgroup'),
    withRole(element('tbody'), 'rowgroup')), 'table');
  const scroller = element('div', { className: 'parts-scroll', tabIndex: 0 }, table);
  // A table wider than the screen scrolls sideways (a phone has cards); the scroller takes a Tab stop for that.
  scroller.setAttribute('role', 'region');
  scroller.setAttribute('aria-labelledby', 'PartsTableCaption');
  const budget = element('dl', { className: 'parts-budget' }, ...layout.accuracyColumns.map((column) => {
    const value = element('dd');
    value.dataset.field = column.key;
    const term = column.unit === '' ? column.caption : `${column.caption} (${column.unit})`;
    return element('div', {}, element('dt', {}, term), value);
  }));
  const ideal = element('span');
  ideal.dataset.field = 'IdealResistor';
  const recommended = element('span');
  recommended.dataset.field = 'Recommendation';
  const section = panel();
  section.append(
    element('div', { className: 'parts-head' }, heading, close),
    inputs,
    element('div', { className: 'parts-ideal-row' },
      element('p', { className: 'parts-ideal' }, layout.idealResistorCaption, ideal), copy),
    element('p', { className: 'parts-waiting' }, layout.notSized),
    element('p', { id: kFailure, className: 'parts-failure' }),
    scroller,
    element('ul', { className: 'parts-notes' }),
    element('p', { className: 'parts-recommendation', hidden: true }, layout.recommendationCaption, recommended),
    element('p', { className: 'parts-help' }, layout.breaksHelp),
    element('section', { className: 'parts-accuracy' },
      element('h3', { id: 'PartsAccuracyHeading' }, layout.accuracyCaption), budget,
      element('p', { className: 'parts-help' }, layout.accuracyHelp)));
  section.querySelector('.parts-accuracy').setAttribute('aria-labelledby', 'PartsAccuracyHeading');
  const given = pending;
  pending = new Map();
  setPartsInputs(given);
  for (const input of layout.inputs) if (pendingCut.has(input.key)) noteCut(input.caption);
  pendingCut.clear();
}

const show = (selector, shown) => {
  panel().querySelector(selector).hidden = !shown;
};

// Draws one table from the core; a failed or stopped sizing leaves no figure
// of an earlier one standing.
function render(table) {
  const root = panel();
  const faults = table.faults ?? [];
  // A failure and each input at fault are said as the window says them, one to a line.
  const message = [table.failure, ...faults.map(([, text]) => text)].filter((text) => text).join('\n');
  show('.parts-ideal', table.sized);
  show('.parts-scroll', table.sized && table.rows.length > 0);
  show('.parts-accuracy', table.sized);
  show('.parts-waiting', !table.sized && table.failure === '');
  show('.parts-failure', message !== '');
  root.querySelector('.parts-failure').textContent = message;
  const atFault = new Set([table.failureInput, ...faults.map(([key]) => key)]);
  for (const box of root.querySelectorAll('.parts-textbox')) {
    if (atFault.has(box.dataset.key)) box.setAttribute('aria-invalid', 'true');
    else box.removeAttribute('aria-invalid');
  }
  const recommendation = root.querySelector('[data-field="Recommendation"]');
  recommendation.textContent = table.recommendation ?? '';
  show('.parts-recommendation', table.sized && (table.recommendation ?? '') !== '');
  root.querySelector('[data-field="IdealResistor"]').textContent = table.idealResistor;
  // A card names each figure by its column's heading.
  const headings = new Map([...root.querySelectorAll('#PartsTable thead th')].map((th) => [th.dataset.column, th.textContent]));
  root.querySelector('#PartsTable tbody').replaceChildren(...table.rows.map((row) => {
    const line = withRole(element('tr'), 'row');
    line.dataset.series = row.series;
    line.dataset.side = row.side;
    if (row.part) line.dataset.part = row.part;
    for (const [key, text] of row.cells) {
      // A row is named by its series and side together: "E24 below".
      const head = kRowHeads.includes(key);
      const cell = withRole(element(head ? 'th' : 'td', {}, text), head ? 'rowheader' : 'cell');
      if (head) cell.scope = 'row';
      cell.dataset.field = key;
      cell.dataset.label = headings.get(key);
      if (/^-?\d/.test(text)) cell.className = 'parts-number';
      line.append(cell);
    }
    if (row.fits === 'no') line.className = 'parts-breaks';
    if (row.recommended) line.className = 'parts-recommended';
    return line;
  }));
  for (const [key, text] of table.accuracy) root.querySelector(`.parts-budget [data-field="${key}"]`).textContent = text;
  if (!table.sized) for (const value of root.querySelectorAll('.parts-budget dd')) value.textContent = '';
  // An input that is not the number it looks like is said first.
  const notes = [...table.hidden, ...table.notes];
  root.querySelector('.parts-notes').replaceChildren(...notes.map((note) => element('li', {}, note)));
  shownTsv = table.tsv ?? '';
  show('.parts-notes', notes.length > 0);
}

// Also run after the window's commands: the second one writes ImaxTxt back.
export function refreshParts() {
  refresh();
}

function refresh() {
  if (!core || !isOpen()) return;
  const request = { current: textOf('ImaxTxt'), capacity: textOf('BattCapTxt'), ...partsInputs(),
    series: panel().querySelector('#PartsSeriesComb').value };
  let table;
  try {
    table = core.sizeParts(request);
  } catch (error) {
    table = { sized: false, idealResistor: '', rows: [], accuracy: [], notes: [], hidden: [],
      failure: `The calculation could not be run: ${error.message ?? error}` };
  }
  render(table);
}

// Opens the panel, or goes to it when it is open already; the heading takes
// the focus, so a screen reader says where it is.
export async function openParts() {
  await sized();
  const section = panel();
  if (!section) return;
  if (!filled()) build();
  section.hidden = false;
  byName(kPartsItem).setAttribute('aria-expanded', 'true');
  refresh();
  section.querySelector('h2').focus();
}

export function closeParts() {
  const section = panel();
  if (!section || section.hidden) return;
  section.hidden = true;
  byName(kPartsItem).setAttribute('aria-expanded', 'false');
  byName(kPartsItem).focus();
}

// The panel's inputs under their short keys: { peak: '', tolerance: '1', ... }.
export function partsInputs() {
  const section = panel();
  if (!filled()) return Object.fromEntries(pending);
  return Object.fromEntries([...section.querySelectorAll('input[data-key]')].map((box) =>
    [box.dataset.key, box.dataset.key === 'stock' && fromLibrary() ? library.text : box.value]));
}

// A text as a single-line box keeps it: without its line breaks.
const asBoxValue = (text) => String(text).replace(/[\r\n]/g, '');

// The inputs a link must carry: those that differ from their defaults, or,
// before the core is there, those a link gave it.
export function partsFragment() {
  const section = panel();
  if (!section) return Object.fromEntries(pending);
  const value = filled()
    ? (input) => section.querySelector(`input[data-key="${CSS.escape(input.key)}"]`).value
    : (input) => (pending.has(input.key) ? asBoxValue(pending.get(input.key)) : input.default);
  return Object.fromEntries(partsLayout().inputs
    .map((input) => [input.key, value(input), input])
    // A file's library stays out of the address: it has no length bound.
    .filter(([, value, input]) => value !== input.default && !(input.key === 'stock' && filled() && fromLibrary()))
    .map(([key, value]) => [key, value]));
}

// The same inputs as lines of the copied summary, with their captions.
export function partsSummary() {
  if (!panel()) return [];
  const changed = partsFragment();
  return partsLayout().inputs.filter((input) => input.key in changed)
    .map((input) => `${input.caption} ${core.escaped(changed[input.key])}`);
}

// Takes the values of its own keys from an object, a Map or URLSearchParams
// and shows the table for them; true when it took any. Values given before
// the panel is filled are kept until it is, and count as taken then.
export function setPartsInputs(values) {
  const entries = values instanceof Map || values instanceof URLSearchParams ? [...values] : Object.entries(values);
  const section = panel();
  if (!filled()) {
    const bound = byName(kWindowInputs[0]).maxLength;
    for (const [key, value] of entries) {
      const text = String(value);
      pending.set(key, text.slice(0, bound));
      if (text.length > bound) pendingCut.add(key);
    }
    return false;
  }
  let taken = false;
  for (const [key, value] of entries) {
    const box = section.querySelector(`input[data-key="${CSS.escape(key)}"]`);
    if (!box) continue;
    // A link's text is held to the box's bound, as typing is.
    box.value = boundToBox(String(value), box.maxLength, box.labels[0].textContent);
    taken = true;
  }
  if (taken) refresh();
  return taken;
}

export function startParts(corePromise, loadPartsCore) {
  const item = byName(kPartsItem);
  item.setAttribute('aria-expanded', 'false');
  for (const name of kWindowInputs) byName(name).addEventListener('input', refresh);
  ready = corePromise.then(
    (loaded) => {
      core = loaded;
      place();
    },
    // The page reports a core that does not load; the panel stays away.
    () => {},
  );
  // Once loaded, the sizing joins the core; a sizing that does not load is
  // the table's failure, and the next opening tries again.
  let sizing = null;
  sized = () =>
    (sizing ??= ready.then(() => core && loadPartsCore()).then(
      (parts) => {
        if (parts) core = { ...core, ...parts };
      },
      (error) => {
        sizing = null;
        core = { ...core, sizeParts: () => { throw error; } };
      },
    ));
}
