/*
 * Turns entries of the shared control table into Qt widgets. AddControl picks a maker by kind; the
 * maker creates the widget under the given parent and sets name, place and texts, and AddControl
 * then applies the hidden and disabled states. Lines take a separate way through the two AddLine
 * functions. Qt's parent owns what is made, so callers must not delete the returned pointers while
 * the parent still holds them.
 */
#include "window/controls.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "form/input_limits.h"
#include "sizing/chip.h"
#include "window/filled_shape.h"
#include "window/fonts.h"
#include "window/line_control.h"
#include "window/picture_label.h"
#include "window/pictures.h"
#include "window/twips.h"

namespace kvg {
namespace {

// Gives the horizontal part only; callers add the vertical one. Anything but right or centre
// counts as left.
Qt::Alignment AlignmentOf(const form::Control& c) {
  switch (c.align) {
    case form::Align::Right:
      return Qt::AlignRight;
    case form::Align::Centre:
      return Qt::AlignHCenter;
    default:
      return Qt::AlignLeft;
  }
}

// The steps that labels, boxes, buttons, lists and frames share. Pictures and shapes do without
// it, as they take no font from the table.
void Place(QWidget* control, const form::Control& c) {
  control->setObjectName(QString::fromUtf8(c.name));
  control->setGeometry(Pixels(c.rect));
  ApplyFont(control, c.font);
}

QWidget* MakeLabel(QWidget* parent, const form::Control& c) {
  auto* label = new QLabel(parent);
  Place(label, c);
  // Without this QLabel guesses the format, and a caption that looks like markup would be drawn as
  // rich text.
  label->setTextFormat(Qt::PlainText);
  label->setAlignment(Qt::AlignTop | AlignmentOf(c));
  label->setWordWrap(false);
  label->setFocusPolicy(Qt::NoFocus);
  label->setText(QString::fromUtf8(c.text));
  return label;
}

QWidget* MakeTextBox(QWidget* parent, const form::Control& c) {
  auto* box = new QLineEdit(parent);
  Place(box, c);
  box->setAlignment(Qt::AlignVCenter | AlignmentOf(c));
  box->setMaxLength(input::kMaxTextLength);
  // A locked box refuses typing but can still be focused and copied from, unlike a disabled one.
  box->setReadOnly(c.locked);
  return box;
}

QWidget* MakeButton(QWidget* parent, const form::Control& c) {
  auto* button = new QPushButton(QString::fromUtf8(c.text), parent);
  Place(button, c);
  // Inside a dialog, an auto-default button could be pressed by Enter from another field.
  button->setAutoDefault(false);
  button->setDefault(false);
  return button;
}

QWidget* MakeList(QWidget* parent, const form::Control& c) {
  auto* list = new QComboBox(parent);
  Place(list, c);
  list->setEditable(false);
  for (const chip::PreScalerStep& step : chip::kPreScalerLadder) list->addItem(QString::fromUtf8(step.text), 0);
  // Adding the first item selects it; the list starts with none selected.
  list->setCurrentIndex(-1);
  return list;
}

QWidget* MakeFrame(QWidget* parent, const form::Control& c) {
  auto* frame = new QGroupBox(QString::fromUtf8(c.text), parent);
  Place(frame, c);
  return frame;
}

QWidget* MakePicture(QWidget* parent, const form::Control& c) {
  auto* image = new PictureLabel(pictures::RawResource(c.picture), pictures::RawResource(c.picture2x), parent);
  // Both pictures are handed over, the normal and the double-size one, and Qt's own stretching is
  // turned off below.
  image->setObjectName(QString::fromUtf8(c.name));
  image->setGeometry(Pixels(c.rect));
  image->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  image->setScaledContents(false);
  image->setFocusPolicy(Qt::NoFocus);
  image->setAccessibleName(QString::fromUtf8(c.accessibleName));
  return image;
}

QWidget* MakeShape(QWidget* parent, const form::Control& c) {
  // The shape gets its rectangle in twips through the constructor, so no geometry is set here.
  auto* bar = new FilledShape(c.rect, parent);
  bar->setObjectName(QString::fromUtf8(c.name));
  bar->setAccessibleName(QString::fromUtf8(c.accessibleName));
  return bar;
}

}  // namespace

// Every kind needs a case here, since made starts as null and is used after the switch.
QWidget* AddControl(QWidget* parent, const form::Control& control) {
  QWidget* made = nullptr;
  switch (control.kind) {
    case form::Kind::Label:
      made = MakeLabel(parent, control);
      break;
    case form::Kind::TextBox:
      made = MakeTextBox(parent, control);
      break;
    case form::Kind::Button:
      made = MakeButton(parent, control);
      break;
    case form::Kind::List:
      made = MakeList(parent, control);
      break;
    case form::Kind::Frame:
      made = MakeFrame(parent, control);
      break;
    case form::Kind::Picture:
      made = MakePicture(parent, control);
      break;
    case form::Kind::Shape:
      made = MakeShape(parent, control);
      break;
  }
  // Shown and enabled are Qt's own default.
  if (!control.shown) made->hide();
  if (!control.enabled) made->setEnabled(false);
  return made;
}

// Takes name and ends from the table and adds the accessible name, which the overload below leaves
// to its caller.
LineControl* AddLine(QWidget* parent, const form::Line& line) {
  LineControl* drawn = AddLine(parent, QString::fromUtf8(line.name), static_cast<float>(line.x1),
                               static_cast<float>(line.y1), static_cast<float>(line.x2), static_cast<float>(line.y2));
  drawn->setAccessibleName(QString::fromUtf8(line.accessibleName));
  return drawn;
}

LineControl* AddLine(QWidget* parent, const QString& name, float x1, float y1, float x2, float y2) {
  auto* line = new LineControl(x1, y1, x2, y2, parent);
  line->setObjectName(name);
  return line;
}

}  // namespace kvg
