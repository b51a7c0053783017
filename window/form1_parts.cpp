// The Parts item: a companion window that follows the calculator's inputs.
// It is made on first use, so the calculator opens as fast as before.
#include <QScreen>

#include "window/form1.h"
#include "window/parts_window.h"

namespace kvg {

void Form1::mnuPartsItem_Click() {
  if (!partsWindow_) {
    partsWindow_ = new PartsWindow(ImaxTxt, BattCapTxt, this);
    // Beside the calculator rather than over the figures it follows.
    if (const QScreen* shown = screen()) {
      if (const auto at = PlaceBeside(frameGeometry(), partsWindow_->size(), shown->availableGeometry()))
        partsWindow_->move(*at);
    }
  }
  partsWindow_->show();
  partsWindow_->raise();
  partsWindow_->activateWindow();
}

}  // namespace kvg
