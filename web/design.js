// The design in the page's address: each part of the page that has inputs
// keeps them in the fragment, so a sizing is a link and a reload keeps it.
//   #current=100&capacity=1000
// A part registers how to read its inputs, how to put them back and how
// they read in the copied summary:
//   addFragmentPart({ read: () => ({ key: text }), restore: (params) => boolean,
//                     summary: () => ['Caption: text', ...] })
// and writeFragment() puts every part's inputs into the address at once.
const parts = [];

export function addFragmentPart(part) {
  parts.push(part);
}

export function writeFragment() {
  const params = new URLSearchParams();
  for (const part of parts) for (const [key, value] of Object.entries(part.read())) params.set(key, value);
  // The address changes in place: a sizing adds no step to the history,
  // and a link opened as it stands is not written again.
  const fragment = `#${params}`;
  if (location.hash !== fragment) history.replaceState(history.state, '', fragment);
}

// Gives every part the fragment's values; true when any part took some.
export function restoreFragment() {
  const params = new URLSearchParams(location.hash.slice(1));
  let restored = false;
  for (const part of parts) restored = part.restore(params) || restored;
  return restored;
}

// Every part's inputs as lines of the summary, in the order they registered.
export const inputLines = () => parts.flatMap((part) => part.summary?.() ?? []);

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
