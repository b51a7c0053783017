// The window's message boxes: one modal dialog with a title, a text, an icon
// and one OK button.
const dialog = () => document.getElementById('messageBox');

// Resolves when this box closes, by OK, Escape or any other way. The close
// event of a box closed just before may still be on its way when the next
// opens: it is not this one's.
export function showMessage({ title, text, icon }) {
  const box = dialog();
  document.getElementById('messageTitle').textContent = title;
  document.getElementById('messageText').textContent = text.replaceAll('\r\n', '\n');
  document.getElementById('messageIcon').className = `message-icon ${icon}`;
  box.setAttribute('role', icon === 'warning' ? 'alertdialog' : 'dialog');
  return new Promise((resolve) => {
    const closed = () => {
      if (box.open) return;
      box.removeEventListener('close', closed);
      resolve();
    };
    box.addEventListener('close', closed);
    box.showModal();
  });
}

export const messageOpen = () => dialog().open;
