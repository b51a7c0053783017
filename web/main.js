// The web edition of the calculator window: the same controls, laid out by
// the shared table, and the same two commands, computed by the core in
// WebAssembly.
import form from './form.json' with { type: 'json' };
import { loadCore } from './core.js';
import { messageOpen, showMessage } from './boxes.js';
import {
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
import { keepFitted } from './fit.js';
import { kPartsItem, openParts, refreshParts, startParts } from './parts.js';

const announcer = () => document.getElementById('announcer');

// One announcement per command, worded by the core as the window says it.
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
  for (const [name, text] of result.writes) setText(name, text);
  refreshParts();
  if (result.markerSlot !== null) showMarker(result.markerSlot);
  if (result.barWidthTwips !== null) showBar(result);
  announce(result.announcement);
  if (result.failure) await showMessage({ title: form.title, text: result.failure, icon: 'warning' });
}

let corePromise;
let busy = false;

// Clicks made while the core still loads wait for it; none is lost.
async function run(compute) {
  if (busy || messageOpen()) return;
  busy = true;
  try {
    const core = await corePromise;
    await show(compute(core));
  } catch (error) {
    hideAllMarkers();
    await showMessage({ title: form.title, text: `The calculation could not be run: ${error.message ?? error}`, icon: 'warning' });
  } finally {
    busy = false;
  }
}

function calc1Click() {
  run((core) => core.sizeIdeal(textOf('ImaxTxt'), textOf('BattCapTxt'), ...scaleSpan()));
}

function calc2Click() {
  run((core) => core.sizeAdjusted(textOf('SnsRtxt'), textOf(form.preScalerList), textOf('BattCapTxt'), ...scaleSpan()));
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

function start() {
  initialiseControls();
  loadStep();
  keepFitted();
  byName('Calc1Btn').addEventListener('click', calc1Click);
  byName('Calc2Btn').addEventListener('click', calc2Click);
  for (const item of form.menu) byName(item.name).addEventListener('click', () => menuCommand(item.name));
  document.addEventListener('keydown', onKey);
  byName('ImaxTxt').focus();
  corePromise = loadCore();
  // The panel is built before the page says it is ready.
  startParts(corePromise);
  corePromise.then(
    () => {
      document.documentElement.dataset.ready = 'true';
      performance.mark('kvg-ready');
    },
    (error) => {
      document.documentElement.dataset.ready = 'failed';
      console.error(error);
    },
  );
}

start();
