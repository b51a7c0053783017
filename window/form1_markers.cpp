// The marker arrows over the chart and the capacity bar under its caption.
#include <QLabel>
#include <QLineEdit>
#include <algorithm>
#include <limits>

#include "sizing/capacity_bar.h"
#include "sizing/number_text.h"
#include "window/filled_shape.h"
#include "window/form1.h"
#include "window/line_control.h"

namespace kvg {

void Form1::HideAllMarkers() {
  for (int slot = 0; slot < kMarkerSlots; ++slot) {
    Line2[slot]->hide();
    Line3[slot]->hide();
    Line4[slot]->hide();
  }
  describeMarkers();
}

void Form1::ShowMarker(int markerSlot) {
  Line2.at(markerSlot)->show();
  Line3.at(markerSlot)->show();
  Line4.at(markerSlot)->show();
  describeMarkers();
}

Outcome<double> Form1::ShowCapacityBar(double fullScaleAcr) {
  const QString capacityText = BattCapTxt->text();
  BattCapLbl->setText(QStringLiteral("Battery Capacity (mAh): ") + capacityText);
  const double capacity = ReadNumber(capacityText.toStdString());
  const auto width = CapacityBarWidth(fullScaleAcr, capacity, Line1->X1(), Line1->X2());
  // Past the float range the cast gives infinity, which no width should be.
  constexpr double kWidest = std::numeric_limits<float>::max();
  if (width) BattCapBarShape->SetWidth(static_cast<float>(std::clamp(*width, -kWidest, kWidest)));
  return width;
}

}  // namespace kvg
