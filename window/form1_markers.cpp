// The marker arrows over the chart; what the chart then says comes with the
// command's record.
#include "window/form1.h"
#include "window/line_control.h"

namespace kvg {

void Form1::HideAllMarkers() {
  for (int slot = 0; slot < chip::kMarkerSlots; ++slot) {
    Line2[slot]->hide();
    Line3[slot]->hide();
    Line4[slot]->hide();
  }
}

void Form1::ShowMarker(int markerSlot) {
  Line2.at(markerSlot)->show();
  Line3.at(markerSlot)->show();
  Line4.at(markerSlot)->show();
}

}  // namespace kvg
