// Keeps the page's files for use with no network. Served over http(s) only;
// the page registers it after its first result.
const kVersion = '<!-- version -->';
const kFiles = ['<!-- files -->'];
const kCache = `kvgcalc-${kVersion}`;

const kKept = new Set(kFiles.map((file) => new URL(file, self.location).href));
// The page's own addresses; with any query or fragment, they are the page.
const kPage = new URL('./', self.location).href;
const kPageAddresses = new Set([kPage, new URL('index.html', kPage).href]);

self.addEventListener('install', (event) => {
  event.waitUntil(
    caches
      .open(kCache)
      // Past the HTTP cache: a host that sends no Cache-Control lets it keep the old build's files.
      .then((cache) => cache.addAll(kFiles.map((file) => new Request(file, { cache: 'reload' }))))
      .then(() => self.skipWaiting()),
  );
});

self.addEventListener('activate', (event) => {
  event.waitUntil(
    caches
      .keys()
      .then((names) => Promise.all(names.filter((name) => name.startsWith('kvgcalc-') && name !== kCache).map((name) => caches.delete(name))))
      .then(() => self.clients.claim()),
  );
});

// The network first, revalidated, so a visit after a deploy gets the new
// build; the kept copy answers only when the network fails, and only for the
// page and its own files. Every other address is left to the browser.
self.addEventListener('fetch', (event) => {
  const request = event.request;
  if (request.method !== 'GET') return;
  const address = new URL(request.url);
  address.search = '';
  address.hash = '';
  const page = request.mode === 'navigate' && kPageAddresses.has(address.href);
  if (!page && !kKept.has(request.url)) return;
  // A navigation's own request cannot be fetched with another cache mode.
  const fresh = page ? fetch(request.url, { cache: 'no-cache' }) : fetch(request, { cache: 'no-cache' });
  event.respondWith(
    fresh.catch(async () => {
      const kept = await (await caches.open(kCache)).match(page ? kPage : request);
      return kept ?? Response.error();
    }),
  );
});
