// The window's message boxes: one modal dialog with a title, a text, an icon
// and one OK button.
const dialog = () => document.getElementById('messageBox');

// Resolves when the box closes, by OK, Escape or any other way.
export function showMessage({ title, text, icon }) {
  const box = dialog();
  document.getElementById('messageTitle').textContent = title;
  document.getElementById('messageText').textContent = text.replaceAll('\r\n', '\n');
  document.getElementById('messageIcon').className = `message-icon ${icon}`;
  box.setAttribute('role', icon === 'warning' ? 'alertdialog' : 'dialog');
  return new Promise((resolve) => {
    box.addEventListener('close', () => resolve(), { once: true });
    box.showModal();
  });
}

export const messageOpen = () => dialog().open;
