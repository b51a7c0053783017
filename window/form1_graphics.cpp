// The drawn parts: the capacity scale, the marker arrows and the pictures.
#include <QLabel>

#include "window/accessibility.h"
#include "window/controls.h"
#include "window/filled_shape.h"
#include "window/form1.h"
#include "window/form_table.h"
#include "window/line_control.h"
#include "window/picture_label.h"
#include "window/pictures.h"

namespace kvg {
namespace {

// Array "Line2" with index 3 gives "Line2_3".
QString MemberName(std::string_view array, int index) { return QStringLiteral("%1_%2").arg(FormText(array)).arg(index); }

QLabel* AddPicture(QWidget* parent, const form::Control& c) {
  auto* image = new PictureLabel(pictures::RawResource(c.picture), pictures::RawResource(c.picture2x), parent);
  image->setObjectName(FormText(c.name));
  image->setGeometry(Pixels(c.rect));
  image->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  image->setScaledContents(false);
  image->setFocusPolicy(Qt::NoFocus);
  image->setAccessibleName(FormText(c.accessibleName));
  return image;
}

}  // namespace

// Later siblings stack above earlier ones, so this order draws the lines over the bar and labels
// where they overlap.
void Form1::buildScale(QWidget* client) {
  BattCapLbl = AddLabel(client, form::kBattCapLbl);
  BattCapBarShape = new FilledShape(form::kBattCapBarShape.rect, client);
  BattCapBarShape->setObjectName(FormText(form::kBattCapBarShape.name));
  BattCapBarShape->setAccessibleName(FormText(form::kBattCapBarShape.accessibleName));
  Label15 = AddLabel(client, form::kLabel15);
  Label14 = AddLabel(client, form::kLabel14);
  Label13 = AddLabel(client, form::kLabel13);
  Line1 = AddLine(client, form::kLine1);
  Line8 = AddLine(client, form::kLine8);
  Line6 = AddLine(client, form::kLine6);
  Line5 = AddLine(client, form::kLine5);
}

// The three parts of a slot start at one shared tip and differ in the other end: with x = 1000 and
// dx = -50, a stroke runs from 1000 to 950.
void Form1::buildArrows(QWidget* client) {
  for (int slot = 0; slot < chip::kMarkerSlots; ++slot) {
    const auto x = static_cast<float>(form::kMarkerX[slot]);
    const auto part = [&](std::size_t p) {
      const form::ArrowPart& arrow = form::kArrowParts[p];
      LineControl* line = AddLine(client, MemberName(arrow.array, slot), x, form::kArrowTipY, x + arrow.dx, arrow.y);
      line->setAccessibleName(ArrowName(slot));
      line->setAccessibleDescription(FormText(arrow.role));
      return line;
    };
    // Parts 0, 1 and 2 must match the order of kArrowParts, since each entry also supplies the
    // object name and role.
    Line2[slot] = part(0);
    Line3[slot] = part(1);
    Line4[slot] = part(2);
    // Every slot gets its lines here, shown or not, so the arrays hold no null pointer for later
    // show and hide calls.
    const bool shown = slot == form::kMarkerShownAtStart;
    Line2[slot]->setVisible(shown);
    Line3[slot]->setVisible(shown);
    Line4[slot]->setVisible(shown);
  }
}

void Form1::buildPictures(QWidget* client) {
  Image1 = AddPicture(client, form::kImage1);
  Image2 = AddPicture(client, form::kImage2);
  // Image2 goes above the siblings made so far, Image1 included; Label16 is made afterwards and so
  // lands above it.
  Image2->raise();
  Label16 = AddLabel(client, form::kLabel16);
}

}  // namespace kvg
