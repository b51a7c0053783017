// The one way the program shows a message box, so that tests can answer
// every box without a modal loop blocking them.
#pragma once

#include <QMessageBox>
#include <QString>
#include <functional>

namespace kvg {

struct MessageBoxRequest {
  QString text;  // lines joined by "\r\n"
  QMessageBox::Icon icon = QMessageBox::Information;
  QString title;
};

// Shows a modal box with one OK button and returns when it is closed.
void ShowMessageBox(QWidget* parent, const MessageBoxRequest& request);

// Replaces how boxes are shown (an empty hook restores the real box);
// returns the previous hook.
using MessageBoxHook = std::function<void(QWidget* parent, const MessageBoxRequest& request)>;
MessageBoxHook SetMessageBoxHook(MessageBoxHook hook);

}  // namespace kvg
