// Builds the window's controls from the shared layout table, so the Qt
// window and the web page cannot disagree on a place, a caption or a font.
#pragma once

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QString>
#include <string_view>

#include "form/layout.h"
#include "window/controls.h"
#include "window/fonts.h"
#include "window/form_text.h"
#include "window/line_control.h"
#include "window/twips.h"

namespace kvg {

inline Qt::Alignment AlignmentOf(const form::Control& c) {
  switch (c.align) {
    case form::Align::Right:
      return Qt::AlignRight;
    case form::Align::Centre:
      return Qt::AlignHCenter;
    default:
      return Qt::AlignLeft;
  }
}

// The states the table gives at start; shown and enabled are Qt's own default.
template <typename W>
W* WithStartState(W* widget, const form::Control& c) {
  if (!c.shown) widget->hide();
  if (!c.enabled) widget->setEnabled(false);
  return widget;
}

// The table's names are string literals, so their data() ends in a NUL.
inline QLabel* AddLabel(QWidget* parent, const form::Control& c) {
  return WithStartState(
      AddLabel(parent, c.name.data(), c.rect, FormText(c.text), AlignmentOf(c), c.font), c);
}

inline QLineEdit* AddTextBox(QWidget* parent, const form::Control& c) {
  QLineEdit* box = AddTextBox(parent, c.name.data(), c.rect, AlignmentOf(c), c.font);
  box->setReadOnly(c.locked);
  return WithStartState(box, c);
}

inline QPushButton* AddButton(QWidget* parent, const form::Control& c) {
  return WithStartState(AddButton(parent, c.name.data(), c.rect, FormText(c.text), c.font), c);
}

inline LineControl* AddLine(QWidget* parent, const form::Line& line) {
  LineControl* drawn = AddLine(parent, FormText(line.name), static_cast<float>(line.x1), static_cast<float>(line.y1),
                               static_cast<float>(line.x2), static_cast<float>(line.y2));
  drawn->setAccessibleName(FormText(line.accessibleName));
  return drawn;
}

}  // namespace kvg
