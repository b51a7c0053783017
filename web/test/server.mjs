// Serves the built page over HTTP on 127.0.0.1, as a static host would, with
// the page's own content security policy as a header (or another one a test
// names, or none). Every request is kept with its answer's status. With
// lastModified, it answers as many static hosts do: Last-Modified from the
// file's date, no Cache-Control, and 304 to a request that has it already.
import { readFile, stat } from 'node:fs/promises';
import { createServer } from 'node:http';
import { extname, join, normalize } from 'node:path';
import { kPolicy } from '../policy.mjs';

const kTypes = {
  '.html': 'text/html; charset=utf-8',
  '.js': 'text/javascript; charset=utf-8',
  '.css': 'text/css; charset=utf-8',
  '.png': 'image/png',
  '.ico': 'image/x-icon',
  '.wasm': 'application/wasm',
  '.webmanifest': 'application/manifest+json',
};

export async function serve(folder, { policy = kPolicy, lastModified = false } = {}) {
  const served = [];
  const server = createServer(async (request, response) => {
    const path = decodeURIComponent(new URL(request.url, 'http://x').pathname);
    const file = normalize(join(folder, path.endsWith('/') ? `${path}index.html` : path));
    try {
      if (!file.startsWith(normalize(folder))) throw new Error('outside');
      const body = await readFile(file);
      const headers = { 'Content-Type': kTypes[extname(file)] ?? 'application/octet-stream' };
      if (policy) headers['Content-Security-Policy'] = policy;
      if (lastModified) {
        const date = new Date((await stat(file)).mtime.toUTCString());
        headers['Last-Modified'] = date.toUTCString();
        const since = Date.parse(request.headers['if-modified-since'] ?? '');
        if (since >= date.getTime()) {
          response.writeHead(304, headers).end();
          served.push([path, 304]);
          return;
        }
      } else {
        headers['Cache-Control'] = 'no-cache';
      }
      response.writeHead(200, headers);
      response.end(body);
      served.push([path, 200]);
    } catch {
      response.writeHead(404).end();
      served.push([path, 404]);
    }
  });
  await new Promise((resolve) => server.listen(0, '127.0.0.1', resolve));
  return {
    url: `http://127.0.0.1:${server.address().port}/`,
    served,
    // The browsers keep their connections open; they end with the server.
    close: () => {
      const closed = new Promise((resolve) => server.close(resolve));
      server.closeAllConnections();
      return closed;
    },
  };
}
