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

// Which arrow stands over the chart, in the core's words; the laid-out arrow
// stands for no result until a command runs.
let arrowWords = form.noPrescalerYet;
export const arrowDescription = () => arrowWords;

// The chart's text alternative says it too.
export function describeChart(where) {
  arrowWords = where;
  byName(form.chart).alt = `${form.chartName}. ${where}`;
}

export function hideAllMarkers() {
  for (let slot = 0; slot < form.markerSlots; ++slot)
    for (const line of arrowLines(slot)) line.setAttribute('visibility', 'hidden');
}

export function showMarker(slot) {
  for (const line of arrowLines(slot)) line.setAttribute('visibility', 'visible');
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
}

// The meter reads the core's share of the register and its sentence; the
// one-column layout draws the bar as that share of the scale.
export function showBar(result) {
  setBarWidth(result.barWidthTwips);
  const bar = byName(form.bar);
  const share = result.sharePercent > 0 ? Math.min(100, result.sharePercent) : 0;
  bar.style.setProperty('--bar-share', String(share / 100));
  bar.setAttribute('aria-valuenow', share.toFixed(1));
  bar.setAttribute('aria-valuetext', result.barDescription);
}

export function initialiseControls() {
  // The list comes up with nothing selected until the load step.
  byName(form.preScalerList).selectedIndex = -1;
  describeChart(form.noPrescalerYet);
}

export function loadStep() {
  setText(form.preScalerList, form.preScalerAtLoad);
}
