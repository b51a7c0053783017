// The content security policy the page declares in its own head; the tests
// also serve it as a header. Scripts and styles come from the page's own
// files only; the core's WebAssembly may be compiled.
export const kPolicy =
  "default-src 'self'; script-src 'self' 'wasm-unsafe-eval'; style-src 'self'; img-src 'self'";
