// The content security policy the page declares in its own head; the tests
// also serve it as a header. Scripts and styles come from the page's own
// files only; the core's WebAssembly may be compiled. No <base> may move its
// addresses, and no form sends anything anywhere (the message box's form only
// closes it).
export const kPolicy =
  "default-src 'self'; script-src 'self' 'wasm-unsafe-eval'; style-src 'self'; img-src 'self'; base-uri 'none'; form-action 'none'";
