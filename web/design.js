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
// box's bound, from a link or a paste, and whether the last rewrite of the
// address failed.
const cut = new Map();
let rewriteFailed = false;

const kCutSaid = {
  link: 'The link held more than a box takes',
  paste: 'The paste held more than a box takes',
};

function sayLinkState() {
  const status = document.getElementById('linkStatus');
  const lines = [];
  const bound = document.querySelector('#Form1 input').maxLength;
  for (const [from, said] of Object.entries(kCutSaid)) {
    const names = [...cut].filter(([, how]) => how === from).map(([caption]) => `“${caption}”`);
    if (names.length === 0) continue;
    const list = names.length > 1 ? `${names.slice(0, -1).join(', ')} and ${names.at(-1)}` : names[0];
    lines.push(`${said}: only the first ${bound} characters of ${list} are used.`);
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

export function noteCut(caption, from = 'link') {
  cut.set(caption.replace(/:\s*$/, ''), from);
  sayLinkState();
}

// A paste that its box's bound cuts is said as a link's is, until that box is
// next edited: the browser cuts it with no word. Blanks are left out of the
// count, as each browser treats a pasted line break in its own way.
export function watchPastes() {
  const solid = (text) => text.replace(/\s/g, '').length;
  const captionOf = (box) => box.labels?.[0]?.textContent.replace(/:\s*$/, '') ?? '';
  document.addEventListener('input', (event) => {
    const caption = captionOf(event.target);
    if (cut.get(caption) !== 'paste') return;
    cut.delete(caption);
    sayLinkState();
  });
  document.addEventListener('paste', (event) => {
    const box = event.target;
    if (!(box instanceof HTMLInputElement) || box.maxLength < 0 || !captionOf(box)) return;
    const { value, selectionStart, selectionEnd } = box;
    const whole = solid(value.slice(0, selectionStart) + event.clipboardData.getData('text') + value.slice(selectionEnd));
    // After the browser has put the paste in.
    setTimeout(() => {
      if (solid(box.value) < whole) noteCut(captionOf(box), 'paste');
    });
  });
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
