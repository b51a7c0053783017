#include "window/message_box.h"

#include <QApplication>
#include <QFontMetrics>
#include <QGridLayout>
#include <QLabel>
#include <QPointer>
#include <QStringList>
#include <algorithm>
#include <utility>

namespace kvg {
namespace {

MessageBoxHook& Hook() {
  static MessageBoxHook hook;
  return hook;
}

QString IconName(QMessageBox::Icon icon) {
  switch (icon) {
    case QMessageBox::Warning:
      return QStringLiteral("Warning");
    case QMessageBox::Critical:
      return QStringLiteral("Error");
    case QMessageBox::Question:
      return QStringLiteral("Question");
    case QMessageBox::Information:
      return QStringLiteral("Information");
    case QMessageBox::NoIcon:
      break;
  }
  return QString();
}

// A text laid out in lines keeps each line whole: the box is made as wide as
// its longest line (the toolkit would wrap them at half the screen).
void KeepLinesWhole(QMessageBox& box, const QString& text) {
  if (!text.contains(QLatin1Char('\n'))) return;
  auto* label = box.findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
  auto* grid = qobject_cast<QGridLayout*>(box.layout());
  if (!label || !grid) return;
  const QFontMetrics metrics(label->font());
  int widest = 0;
  for (const QString& line : text.split(QLatin1Char('\n'))) widest = std::max(widest, metrics.horizontalAdvance(line));
  int row = 0, column = 0, rowSpan = 0, columnSpan = 0;
  grid->getItemPosition(grid->indexOf(label), &row, &column, &rowSpan, &columnSpan);
  const int frame = 2 * (label->margin() + label->frameWidth()) + 1;
  grid->addItem(new QSpacerItem(widest + frame, 0, QSizePolicy::Fixed, QSizePolicy::Minimum), grid->rowCount(),
                column, 1, columnSpan);
}

void ShowRealBox(QWidget* parent, const MessageBoxRequest& request) {
  QString text = request.text;
  text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  QMessageBox box(request.icon, request.title, text, QMessageBox::Ok, parent);
  box.setTextFormat(Qt::PlainText);
  box.setWindowModality(Qt::ApplicationModal);
  if (auto* icon = box.findChild<QLabel*>(QStringLiteral("qt_msgboxex_icon_label")))
    icon->setAccessibleName(IconName(request.icon));
  KeepLinesWhole(box, text);
  box.exec();
}

}  // namespace

void ShowMessageBox(QWidget* parent, const MessageBoxRequest& request) {
  const QPointer<QWidget> hadFocus = QApplication::focusWidget();
  if (const MessageBoxHook& hook = Hook()) {
    hook(parent, request);
  } else {
    ShowRealBox(parent, request);
  }
  // A window manager may leave the focus nowhere once the box has gone;
  // ask for it back, to the control that had it.
  if (hadFocus && hadFocus->isVisible()) {
    hadFocus->activateWindow();
    hadFocus->setFocus(Qt::ActiveWindowFocusReason);
  }
}

MessageBoxHook SetMessageBoxHook(MessageBoxHook hook) { return std::exchange(Hook(), std::move(hook)); }

}  // namespace kvg
