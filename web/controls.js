// The window's controls, reached by their names, and the operations the two
// commands perform on them: texts, marker arrows, the capacity bar.
import form from './form.json' with { type: 'json' };

export const byName = (name) => document.getElementById(name);

export function textOf(name) {
  const control = byName(name);
  return 'value' in control && control.tagName !== 'BUTTON' ? control.value : control.textContent;
}

// A list only takes one of its own items, as the window's list does.
export function setText(name, text) {
  const control = byName(name);
  if (control instanceof HTMLSelectElement) {
    const index = [...control.options].findIndex((option) => option.text === text);
    if (index >= 0) control.selectedIndex = index;
  } else if (control instanceof HTMLInputElement) {
    control.value = text;
  } else {
    control.textContent = text;
  }
}

const arrowLines = (slot) => form.arrowArrays.map((array) => byName(`${array}_${slot}`));

function shownSlots() {
  const shown = [];
  for (let slot = 0; slot < form.markerTargets.length; ++slot)
    if (arrowLines(slot)[0].getAttribute('visibility') === 'visible') shown.push(slot);
  return shown;
}

// The laid-out arrow stands for no result until a command first hides it.
let markersPlaced = false;

// Which arrow stands over the chart, in words.
export function arrowDescription() {
  const shown = shownSlots();
  if (!markersPlaced) return form.noPrescalerYet;
  if (shown.length === 0) return form.noArrow;
  if (shown.length === 1) return form.arrowPrefix + form.markerTargets[shown[0]];
  return 'Arrows ' + shown.map((slot) => 'at ' + form.markerTargets[slot]).join('; ');
}

// The chart's text alternative says it too.
function describeMarkers() {
  byName(form.chart).alt = `${form.chartName}. ${arrowDescription()}`;
}

export function hideAllMarkers() {
  for (let slot = 0; slot < form.markerTargets.length; ++slot)
    for (const line of arrowLines(slot)) line.setAttribute('visibility', 'hidden');
  markersPlaced = true;
  describeMarkers();
}

export function showMarker(slot) {
  for (const line of arrowLines(slot)) line.setAttribute('visibility', 'visible');
  describeMarkers();
}

// The base line's end points, in twips, mark the span of the register.
export function scaleSpan() {
  const line = byName(form.scaleLine);
  return [Number(line.dataset.x1), Number(line.dataset.x2)];
}

// Any width the core gives is drawn: none below zero, and never wider than
// the browser can lay out.
const kWidestPixels = 1e6;

// The width reaches the style sheet as two properties (a strict policy
// allows these, and no inline style): pixels for the window's layout, the
// share of the scale for the one-column layout.
export function setBarWidth(twips) {
  const bar = byName(form.bar);
  bar.dataset.widthTwips = String(twips);
  const pixels = twips / form.twipsPerPixel;
  bar.style.setProperty('--bar-pixels', `${pixels > 0 ? Math.min(pixels, kWidestPixels) : 0}px`);
  const [x1, x2] = scaleSpan();
  const share = twips > 0 ? Math.min(1, twips / (x2 - x1)) : 0;
  bar.style.setProperty('--bar-share', String(share));
  bar.setAttribute('aria-valuenow', (100 * share).toFixed(1));
  bar.removeAttribute('aria-valuetext');
}

export function initialiseControls() {
  // The list comes up with nothing selected until the load step.
  byName(form.preScalerList).selectedIndex = -1;
  describeMarkers();
}

export function loadStep() {
  setText(form.preScalerList, form.preScalerAtLoad);
}
