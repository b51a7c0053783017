// Below its own width the window shrinks as a whole, so no control moves
// against another; it never grows past its natural size.
export function fitWindow() {
  const stage = document.querySelector('.stage');
  const frame = document.getElementById('Form1');
  frame.style.transform = '';
  stage.classList.remove('scaled');
  stage.style.height = '';
  const natural = frame.offsetWidth;
  const room = document.documentElement.clientWidth;
  if (room >= natural + 2) return;
  stage.classList.add('scaled');
  const scale = room / frame.offsetWidth;
  frame.style.transform = `scale(${scale})`;
  stage.style.height = `${frame.offsetHeight * scale}px`;
}

export function keepFitted() {
  fitWindow();
  // The page's width, not the browser's: a scroll bar that comes or goes
  // with the content below the window changes it too.
  new ResizeObserver(() => fitWindow()).observe(document.documentElement);
  // Print lays the page out afresh at paper width; the print style sizes it.
  addEventListener('beforeprint', () => {
    document.getElementById('Form1').style.transform = '';
  });
  addEventListener('afterprint', fitWindow);
}
