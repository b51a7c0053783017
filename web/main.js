// The web edition of the calculator window: the same controls, laid out by
// the shared table, and the same two commands, computed by the core in
// WebAssembly; around it, the page's own part: the design in the address,
// the Copy action, the menu bar's keys and the offline copy.
import form from './form.json' with { type: 'json' };
import { loadCore } from './core.js';
import { messageOpen, showMessage } from './boxes.js';
import {
  arrowDescription,
  byName,
  describeChart,
  hideAllMarkers,
  initialiseControls,
  loadStep,
  scaleSpan,
  showBar,
  setText,
  showMarker,
  textOf,
} from './controls.js';
import { addFragmentPart, boundToBox, copyText, inputLines, restoreFragment, watchPastes, writeFragment } from './design.js';
import {
  kPartsItem,
  openParts,
  partsFragment,
  partsSummary,
  refreshParts,
  setPartsInputs,
  startParts,
} from './parts.js';

const controls = new Map(form.controls.map((control) => [control.name, control]));
const announcer = () => document.getElementById('announcer');

// The shown controls the commands have written, in the table's order: the
// figures the summary copies.
const written = new Set();

// One announcement per command, worded by the core as the window says it; a
// pasted page of digits is named by its start and its length.
function announce(text) {
  const region = announcer();
  region.textContent = '';
  if (text === '') return;
  // Written after clearing, so the same figures are read again.
  requestAnimationFrame(() => {
    region.textContent = text;
  });
}

// Hides every arrow first, then shows what the core computed, in its order;
// a failure keeps the figures before it and says why.
async function show(result) {
  hideAllMarkers();
  describeChart(result.chartDescription);
  if (result.stopped) return;
  for (const [name, text] of result.writes) {
    setText(name, text);
    if (controls.get(name)?.shown) written.add(name);
  }
  refreshParts();
  if (result.markerSlot !== null) showMarker(result.markerSlot);
  if (result.barWidthTwips !== null) showBar(result);
  announce(result.announcement);
  if (result.message) await showMessage({ title: form.title, text: result.message, icon: 'warning' });
}

let corePromise;
// Commands run one after another, as the window's handlers do: a click made
// while the core loads, or while a box is closing, waits its turn and runs.
let queue = Promise.resolve();

function run(compute) {
  if (messageOpen()) return queue;
  queue = queue.then(async () => {
    try {
      const core = await corePromise;
      await show(compute(core));
    } catch (error) {
      hideAllMarkers();
      await showMessage({ title: form.title, text: `The calculation could not be run: ${error.message ?? error}`, icon: 'warning' });
    }
  });
  return queue;
}

function calc1Click() {
  writeFragment();
  return run((core) => core.sizeIdeal(textOf('ImaxTxt'), textOf('BattCapTxt'), ...scaleSpan()));
}

function calc2Click() {
  return run((core) => core.sizeAdjusted(textOf('SnsRtxt'), textOf(form.preScalerList), textOf('BattCapTxt'), ...scaleSpan()));
}

// The first column's two inputs, under short keys.
const kInputKeys = [
  ['current', 'ImaxTxt'],
  ['capacity', 'BattCapTxt'],
];
addFragmentPart({
  read: () => Object.fromEntries(kInputKeys.map(([key, name]) => [key, textOf(name)])),
  restore(params) {
    if (!kInputKeys.some(([key]) => params.has(key))) return false;
    for (const [key, name] of kInputKeys) {
      const box = byName(name);
      box.value = boundToBox(params.get(key) ?? '', box.maxLength, box.labels[0].textContent);
    }
    return true;
  },
  // Quoted as the messages quote them, so that no input passes for another number.
  summary: (core) =>
    kInputKeys.map(([, name]) => `${byName(name).labels[0].textContent} ${core.escaped(textOf(name))}`),
});

// The Parts panel's inputs that differ from their defaults; a link that
// holds some opens the page with them in place, for when the panel opens.
addFragmentPart({
  read: partsFragment,
  restore(params) {
    const own = new URLSearchParams([...params].filter(([key]) => !kInputKeys.some(([input]) => input === key)));
    setPartsInputs(own);
    return false;
  },
  summary: partsSummary,
});

// The inputs, every figure shown with its caption and unit, and where the
// arrow points: a plain text to paste into a note or a mail.
function summary(core) {
  const lines = [form.title, '', ...inputLines(core)];
  const figures = form.controls.filter((c) => written.has(c.name)).map((c) => textOf(c.name).trim());
  if (figures.length === 0) lines.push('', 'Not sized yet.');
  else lines.push('', ...figures, `Chosen M: ${textOf(form.preScalerList)} (${arrowDescription()})`);
  lines.push('', location.href);
  return lines.join('\n') + '\n';
}

async function copyDesign() {
  const status = document.getElementById('copyStatus');
  const core = await corePromise;
  status.textContent = (await copyText(summary(core))) ? 'Copied.' : 'The browser did not allow copying.';
}

function openBox(item) {
  if (messageOpen()) return;
  const box = form.boxes[item];
  showMessage({ title: box.title, text: box.text, icon: 'information' });
}

// Equations and Help open their boxes; Parts opens its panel beside the window.
function menuCommand(item) {
  if (item === kPartsItem) {
    if (!messageOpen()) openParts();
  } else {
    openBox(item);
  }
}

// Alt+Shift+letter: plain Alt+E and Alt+H belong to the browsers' own menus.
function onKey(event) {
  if (!event.altKey || !event.shiftKey || event.ctrlKey || event.metaKey) return;
  for (const item of form.menu) {
    const key = byName(item.name).dataset.accessKey;
    if (event.code === `Key${key}`) {
      event.preventDefault();
      menuCommand(item.name);
    }
  }
}

// The menu bar takes one Tab stop; the arrow keys, Home and End move along it.
function onMenuKey(event) {
  const items = form.menu.map((item) => byName(item.name));
  const at = items.indexOf(document.activeElement);
  const to = { ArrowRight: at + 1, ArrowLeft: at - 1, Home: 0, End: items.length - 1 }[event.key];
  if (at < 0 || to === undefined) return;
  event.preventDefault();
  const next = items[(to + items.length) % items.length];
  for (const item of items) item.tabIndex = item === next ? 0 : -1;
  next.focus();
}

// Over http(s) the page can be installed, and a service worker keeps its
// files for use offline; from disk there is neither (a browser fetches no
// manifest from file://).
function keepOffline() {
  if (!/^https?:$/.test(location.protocol)) return;
  const manifest = document.createElement('link');
  manifest.rel = 'manifest';
  manifest.href = 'manifest.webmanifest';
  document.head.append(manifest);
  if (!('serviceWorker' in navigator)) return;
  navigator.serviceWorker.register('sw.js').catch((error) => console.warn('No offline copy:', error));
}

// A browser's first focus in a page costs more than the whole sizing (about
// 20 ms in Firefox), so the first box takes it once the first paint, with a
// link's figures in it, is done; a page no one sees takes it at once.
// The Parts table's sizing is a classic script of its own beside the page,
// read when the panel first opens, so the first result waits for none of it.
const partsScript = () =>
  new Promise((resolve, reject) => {
    const script = Object.assign(document.createElement('script'), { src: 'parts-core.js' });
    script.addEventListener('load', resolve);
    script.addEventListener('error', () => reject(new Error('parts-core.js could not be read')));
    document.head.append(script);
  });
const loadPartsCore = () => partsScript().then(() => self.kvgPartsCore.loadPartsCore());

function afterFirstPaint() {
  if (document.visibilityState === 'hidden') return Promise.resolve();
  return new Promise((resolve) => requestAnimationFrame(() => setTimeout(resolve)));
}

async function focusFirstBox() {
  await afterFirstPaint();
  // Unless a box or a click has taken it meanwhile.
  if (document.activeElement === null || document.activeElement === document.body) byName('ImaxTxt').focus();
}

function start() {
  document.getElementById('scriptMissing').hidden = true;
  initialiseControls();
  loadStep();
  byName('Calc1Btn').addEventListener('click', calc1Click);
  byName('Calc2Btn').addEventListener('click', calc2Click);
  for (const item of form.menu) byName(item.name).addEventListener('click', () => menuCommand(item.name));
  document.querySelector('[role="menubar"]').addEventListener('keydown', onMenuKey);
  document.addEventListener('keydown', onKey);
  document.getElementById('copyDesign').addEventListener('click', copyDesign);
  watchPastes();
  corePromise = loadCore();
  // The panel is there, closed and empty, before the page says it is ready.
  startParts(corePromise, loadPartsCore);
  // A design in the address is sized as soon as the core is there.
  if (restoreFragment()) calc1Click();
  addEventListener('hashchange', () => {
    if (restoreFragment()) calc1Click();
  });
  corePromise.then(
    async () => {
      await queue;
      await focusFirstBox();
      document.documentElement.dataset.ready = 'true';
      performance.mark('kvg-ready');
      keepOffline();
    },
    async (error) => {
      const message = document.getElementById('scriptMissing');
      message.textContent = `The calculator could not start: ${error.message ?? error}`;
      message.classList.add('failed');
      message.hidden = false;
      console.error(error);
      await focusFirstBox();
      document.documentElement.dataset.ready = 'failed';
    },
  );
}

start();
