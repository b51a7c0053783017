// What a screen reader hears of the window: names for the controls that show
// no text of their own, and what the chart and the bar show.
#include <QLabel>
#include <QLineEdit>

#include "window/accessibility.h"
#include "window/announcer.h"
#include "window/form1.h"
#include "window/form_table.h"
#include "window/line_control.h"

namespace kvg {

void Form1::buildAccessibility() {
  // The captions end in a colon; the boxes are named without it.
  ImaxTxt->setAccessibleName(QStringLiteral("Maximum Current (mA)"));
  BattCapTxt->setAccessibleName(QStringLiteral("Battery Capacity (mAh)"));
  for (const form::Control* caption : form::kControls) {
    if (caption->buddy.empty()) continue;
    findChild<QLabel*>(FormText(caption->name))->setBuddy(findChild<QWidget*>(FormText(caption->buddy)));
  }

  // The result labels read their figures; a notice says the new ones after each command.
  announcer_ = new Announcer(centralWidget());
  for (QLabel* written : {SnsRCalcLbl, PreSclrCalcLbl, ChrgLSBlbl, ACRLbl, BattCapLbl, SnsRLbl, PreSclrLbl, MaxIlbl})
    announcer_->Track(written);
  SnsRCalcLbl->setAccessibleDescription(QStringLiteral("The sense resistor to fit, in milliohms"));
  PreSclrCalcLbl->setAccessibleDescription(QStringLiteral("The prescaler M that suits the battery and current"));
  ChrgLSBlbl->setAccessibleDescription(
      QStringLiteral("The charge one count of the accumulated charge register stands for, in microampere-hours"));
  ACRLbl->setAccessibleDescription(
      QStringLiteral("The charge the full register of 65536 counts holds, in milliampere-hours"));
  BattCapLbl->setAccessibleDescription(QStringLiteral("The capacity the bar below shows against the register"));

  describeMarkers();
}

void Form1::describeMarkers() {
  if (!markersPlaced_) return Image1->setAccessibleDescription(NoPrescalerChosenYet());
  QList<int> shown;
  for (int slot = 0; slot < chip::kMarkerSlots; ++slot)
    if (!Line2[slot]->isHidden()) shown << slot;
  Image1->setAccessibleDescription(MarkersDescription(shown));
}

}  // namespace kvg
