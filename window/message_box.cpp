#include "window/message_box.h"

#include <utility>

namespace kvg {
namespace {

MessageBoxHook& Hook() {
  static MessageBoxHook hook;
  return hook;
}

void ShowRealBox(QWidget* parent, const MessageBoxRequest& request) {
  QString text = request.text;
  text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  QMessageBox box(request.icon, request.title, text, QMessageBox::Ok, parent);
  box.setTextFormat(Qt::PlainText);
  box.setWindowModality(Qt::ApplicationModal);
  box.exec();
}

}  // namespace

void ShowMessageBox(QWidget* parent, const MessageBoxRequest& request) {
  if (const MessageBoxHook& hook = Hook()) return hook(parent, request);
  ShowRealBox(parent, request);
}

MessageBoxHook SetMessageBoxHook(MessageBoxHook hook) { return std::exchange(Hook(), std::move(hook)); }

}  // namespace kvg
