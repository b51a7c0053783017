// The marker arrows over the chart and the capacity bar under its caption.
#include <QLabel>
#include <QLineEdit>

#include "form/captions.h"
#include "sizing/coordinate.h"
#include "sizing/number_text.h"
#include "sizing/register_share.h"
#include "window/announcer.h"
#include "window/filled_shape.h"
#include "window/form1.h"
#include "window/line_control.h"

namespace kvg {

void Form1::HideAllMarkers() {
  markersPlaced_ = true;
  for (int slot = 0; slot < chip::kMarkerSlots; ++slot) {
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
  BattCapLbl->setText(QString::fromUtf8(caption::kBatteryCapacity) + capacityText);
  announcer_->Note({BattCapLbl});
  const auto share = ShareOfRegister(fullScaleAcr, ReadNumber(capacityText.toStdString()));
  if (!share) return share.failure();
  // The bar's width is its share of the scale line's span, in twips.
  const auto width = share->Of(double{Line1->X2()} - double{Line1->X1()});
  if (width) {
    BattCapBarShape->SetWidth(ToCoordinate(*width));
    announcer_->Note({BattCapBarShape});
  }
  return width;
}

}  // namespace kvg
