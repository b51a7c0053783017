// Assembles the page into one folder that opens from disk and from any static
// host: the window's markup and styles, and every script module bundled into
// one classic script inlined in index.html (browsers load no ES module from
// file://), beside the pictures.
//   node web/build.mjs --form DIR --core-module FILE --picture FILE... --out DIR
// --form holds what kvg_web_form wrote; --core-module is the compiled core;
// each --picture is copied beside the page.
import { build } from 'esbuild';
import { copyFileSync, mkdirSync, readdirSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { basename, dirname, join } from 'node:path';
import { fileURLToPath } from 'node:url';
import { parseArgs } from 'node:util';

const here = dirname(fileURLToPath(import.meta.url));
const { values: options } = parseArgs({
  options: {
    form: { type: 'string' },
    'core-module': { type: 'string' },
    picture: { type: 'string', multiple: true },
    out: { type: 'string' },
  },
});
for (const required of ['form', 'core-module', 'picture', 'out'])
  if (!options[required]) throw new Error(`build.mjs: --${required} is missing`);

// The modules are bundled from one staging folder, where the generated data
// and the compiled core sit beside the sources.
const stage = join(options.out, '..', 'web-stage');
rmSync(stage, { recursive: true, force: true });
mkdirSync(stage, { recursive: true });
for (const file of readdirSync(here)) if (file.endsWith('.js')) copyFileSync(join(here, file), join(stage, file));
copyFileSync(join(options.form, 'form.json'), join(stage, 'form.json'));
copyFileSync(options['core-module'], join(stage, 'kvgcore.js'));

const bundled = await build({
  entryPoints: [join(stage, 'main.js')],
  bundle: true,
  format: 'iife',
  minify: true,
  write: false,
  target: ['chrome120', 'firefox128'],
  legalComments: 'none',
  logLevel: 'error',
  // The core finds nothing through its own address: its wasm is embedded.
  define: { 'import.meta.url': 'undefined' },
});
const script = bundled.outputFiles[0].text.replaceAll('</script', '<\\/script');

const read = (file) => readFileSync(file, 'utf8');
const form = JSON.parse(read(join(options.form, 'form.json')));
const style = read(join(options.form, 'window.css')) + read(join(here, 'page.css')) + read(join(here, 'parts.css'));
const page = read(join(here, 'index.html'))
  .replaceAll('<!-- title -->', form.title)
  .replace('<!-- style -->', () => style)
  .replace('<!-- window -->', () => read(join(options.form, 'window.html')))
  .replace('<!-- script -->', () => `<script>${script}</script>`);

mkdirSync(options.out, { recursive: true });
writeFileSync(join(options.out, 'index.html'), page);
for (const picture of options.picture) copyFileSync(picture, join(options.out, basename(picture)));
