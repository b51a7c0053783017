// Assembles the page into one folder that opens from disk and from any static
// host, under a strict content security policy: index.html with no inline
// script or style, app.js (every module bundled into one classic script,
// since browsers load no ES module from file://), page.css, the pictures,
// the icons, the web manifest and the service worker that keeps it all offline,
// and parts-core.js, the Parts table's sizing, which the page loads when the
// panel first opens.
//   node web/build.mjs --form DIR --core-module FILE --picture FILE... --icon FILE... --out DIR
// --form holds what kvg_web_form wrote; --core-module is the compiled core,
// with its wasm's module kvgcore-wasm.js and the Parts table's kvgparts.js
// and kvgparts-wasm.js beside it;
// each --picture and --icon is copied beside the page.
import { build, transform } from 'esbuild';
import { createHash } from 'node:crypto';
import { copyFileSync, mkdirSync, readdirSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { basename, dirname, join } from 'node:path';
import { fileURLToPath } from 'node:url';
import { parseArgs } from 'node:util';
import { kPolicy } from './policy.mjs';

const here = dirname(fileURLToPath(import.meta.url));
const { values: options } = parseArgs({
  options: {
    form: { type: 'string' },
    'core-module': { type: 'string' },
    picture: { type: 'string', multiple: true },
    icon: { type: 'string', multiple: true },
    out: { type: 'string' },
  },
});
for (const required of ['form', 'core-module', 'picture', 'icon', 'out'])
  if (!options[required]) throw new Error(`build.mjs: --${required} is missing`);

// The modules are bundled from one staging folder, where the generated data
// and the compiled core sit beside the sources.
const stage = join(options.out, '..', 'web-stage');
rmSync(stage, { recursive: true, force: true });
mkdirSync(stage, { recursive: true });
for (const file of readdirSync(here)) if (file.endsWith('.js')) copyFileSync(join(here, file), join(stage, file));
copyFileSync(join(options.form, 'form.json'), join(stage, 'form.json'));
copyFileSync(options['core-module'], join(stage, 'kvgcore.js'));
// The wasm's own module, and the Parts table's, lie beside the compiled core.
for (const file of ['kvgcore-wasm.js', 'kvgparts.js', 'kvgparts-wasm.js'])
  copyFileSync(join(dirname(options['core-module']), file), join(stage, file));

const bundle = async (entry, globalName) =>
  (
    await build({
      entryPoints: [join(stage, entry)],
      bundle: true,
      format: 'iife',
      globalName,
      minify: true,
      write: false,
      target: ['chrome120', 'firefox128'],
      legalComments: 'none',
      logLevel: 'error',
      // The core finds nothing through its own address: its wasm is embedded.
      define: { 'import.meta.url': 'undefined' },
    })
  ).outputFiles[0].text;

const read = (file) => readFileSync(file, 'utf8');
const form = JSON.parse(read(join(options.form, 'form.json')));
const out = options.out;
rmSync(out, { recursive: true, force: true });
mkdirSync(out, { recursive: true });

const files = new Map();
const emit = (name, content) => {
  writeFileSync(join(out, name), content);
  files.set(name, content);
};
const copy = (from, name = basename(from)) => emit(name, readFileSync(from));

emit('app.js', await bundle('main.js'));
// A classic script as well, which leaves its exports on one global.
emit('parts-core.js', await bundle('parts_core.js', 'kvgPartsCore'));
// The window's generated rules come last: they place what page.css draws.
// Minified, as the script is: the browser reads it before the first result.
const styles = read(join(here, 'page.css')) + read(join(options.form, 'window.css')) + read(join(here, 'parts.css'));
emit('page.css', (await transform(styles, { loader: 'css', minify: true, target: ['chrome120', 'firefox128'], logLevel: 'error' })).code);
for (const picture of options.picture) copy(picture);
for (const icon of options.icon) copy(icon, basename(icon) === 'kvgcalc.ico' ? 'favicon.ico' : basename(icon));
const icons = [...files.keys()].filter((name) => /^icon-(maskable-)?\d+\.png$/.test(name));
emit(
  'manifest.webmanifest',
  JSON.stringify(
    {
      // The installed page stays the same app wherever start_url moves.
      id: './',
      name: form.title,
      short_name: 'KVG Calculator',
      start_url: './',
      scope: './',
      display: 'standalone',
      background_color: '#d8d8d8',
      theme_color: '#efefef',
      icons: icons.map((name) => {
        const size = name.match(/\d+/)[0];
        const purpose = name.includes('maskable') ? { purpose: 'maskable' } : {};
        return { src: name, sizes: `${size}x${size}`, type: 'image/png', ...purpose };
      }),
    },
    null,
    1,
  ) + '\n',
);
emit(
  'index.html',
  read(join(here, 'index.html'))
    .replace('<!-- policy -->', kPolicy)
    .replaceAll('<!-- title -->', form.title)
    .replace('<!-- stylesheet -->', 'page.css')
    .replace('<!-- script -->', 'app.js')
    .replace('<!-- window -->', () => read(join(options.form, 'window.html'))),
);

// The service worker keeps every file above; its cache is named after their
// contents, so a new build replaces the old copies.
const digest = createHash('sha256');
for (const [name, content] of [...files].sort(([a], [b]) => a.localeCompare(b))) digest.update(name).update(content);
const worker = read(join(here, 'sw.js'))
  .replace("'<!-- version -->'", JSON.stringify(digest.digest('hex').slice(0, 16)))
  .replace("['<!-- files -->']", JSON.stringify(['./', ...[...files.keys()].sort()]));
writeFileSync(join(out, 'sw.js'), worker);
