#include "window/controls.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "form/input_limits.h"

#include "window/line_control.h"

namespace kvg {
namespace {

void Place(QWidget* control, const char* name, const form::Rect& rect, form::Font font) {
  control->setObjectName(QString::fromLatin1(name));
  control->setGeometry(Pixels(rect));
  ApplyFont(control, font);
}

}  // namespace

QLabel* AddLabel(QWidget* parent, const char* name, const form::Rect& rect, const QString& caption,
                 Qt::Alignment horizontal, form::Font font) {
  auto* label = new QLabel(parent);
  Place(label, name, rect, font);
  label->setTextFormat(Qt::PlainText);
  label->setAlignment(Qt::AlignTop | horizontal);
  label->setWordWrap(false);
  label->setFocusPolicy(Qt::NoFocus);
  label->setText(caption);
  return label;
}

QLineEdit* AddTextBox(QWidget* parent, const char* name, const form::Rect& rect, Qt::Alignment horizontal,
                      form::Font font) {
  auto* box = new QLineEdit(parent);
  Place(box, name, rect, font);
  box->setAlignment(Qt::AlignVCenter | horizontal);
  box->setMaxLength(input::kMaxTextLength);
  return box;
}

QPushButton* AddButton(QWidget* parent, const char* name, const form::Rect& rect, const QString& caption,
                       form::Font font) {
  auto* button = new QPushButton(caption, parent);
  Place(button, name, rect, font);
  button->setAutoDefault(false);
  button->setDefault(false);
  return button;
}

LineControl* AddLine(QWidget* parent, const QString& name, float x1, float y1, float x2, float y2) {
  auto* line = new LineControl(x1, y1, x2, y2, parent);
  line->setObjectName(name);
  return line;
}

}  // namespace kvg
