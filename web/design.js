// The design in the page's address: each part of the page that has inputs
// keeps them in the fragment, so a sizing is a link and a reload keeps it.
//   #current=100&capacity=1000
// A part registers how to read its inputs, how to put them back and how
// they read in the copied summary:
//   addFragmentPart({ read: () => ({ key: text }), restore: (params) => boolean,
//                     summary: (core) => ['Caption: text', ...] })
// and writeFragment() puts every part's inputs into the address at once.
const parts = [];

// What the page says about the link: the boxes whose text it cut to the
// box's bound, and whether the last rewrite of the address failed.
const cut = new Set();
let rewriteFailed = false;

function sayLinkState() {
  const status = document.getElementById('linkStatus');
  const lines = [];
  if (cut.size > 0) {
    const bound = document.querySelector('#Form1 input').maxLength;
    const names = [...cut].map((caption) => `“${caption}”`);
    const list = names.length > 1 ? `${names.slice(0, -1).join(', ')} and ${names.at(-1)}` : names[0];
    lines.push(`The link held more than a box takes: only the first ${bound} characters of ${list} are used.`);
  }
  if (rewriteFailed) lines.push('The address could not be updated: the browser refused a link this long. The figures are for the boxes as shown.');
  status.textContent = lines.join(' ');
}

// A text from the link, cut to what its box takes; a cut is said on the page
// under the box's caption.
export function boundToBox(text, maxLength, caption) {
  if (text.length <= maxLength) return text;
  noteCut(caption);
  return text.slice(0, maxLength);
}

export function noteCut(caption) {
  cut.add(caption.replace(/:\s*$/, ''));
  sayLinkState();
}

export function addFragmentPart(part) {
  parts.push(part);
}

export function writeFragment() {
  const params = new URLSearchParams();
  for (const part of parts) for (const [key, value] of Object.entries(part.read())) params.set(key, value);
  // The address changes in place: a sizing adds no step to the history,
  // and a link opened as it stands is not written again. Firefox refuses an
  // address of about a megabyte; the sizing goes on.
  const fragment = `#${params}`;
  try {
    if (location.hash !== fragment) history.replaceState(history.state, '', fragment);
    rewriteFailed = false;
  } catch {
    rewriteFailed = true;
  }
  sayLinkState();
}

// Gives every part the fragment's values; true when any part took some.
export function restoreFragment() {
  const params = new URLSearchParams(location.hash.slice(1));
  cut.clear();
  sayLinkState();
  let restored = false;
  for (const part of parts) restored = part.restore(params) || restored;
  return restored;
}

// Every part's inputs as lines of the summary, in the order they registered.
// The core quotes the texts.
export const inputLines = (core) => parts.flatMap((part) => part.summary?.(core) ?? []);

// Copies a text to the clipboard: through the clipboard API where the page
// may use it, else through a selection, as pages did before it.
export async function copyText(text) {
  if (navigator.clipboard?.writeText) {
    try {
      await navigator.clipboard.writeText(text);
      return true;
    } catch {}
  }
  const area = document.createElement('textarea');
  area.value = text;
  area.setAttribute('readonly', '');
  area.className = 'offscreen';
  document.body.append(area);
  area.select();
  const copied = document.execCommand('copy');
  area.remove();
  return copied;
}
