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
  announcer_ = new Announcer(centralWidget());
  for (const form::Control* control : form::kControls) {
    QWidget* widget = widgetOf(*control);
    if (control->kind == form::Kind::TextBox && !control->accessibleName.empty())
      widget->setAccessibleName(FormText(control->accessibleName));
    if (!control->buddy.empty()) static_cast<QLabel*>(widget)->setBuddy(findChild<QWidget*>(FormText(control->buddy)));
    // The result labels read their figures; a notice says the new ones after each command.
    if (control->result) announcer_->Track(static_cast<QLabel*>(widget));
    if (!control->description.empty()) widget->setAccessibleDescription(FormText(control->description));
  }
  // Until a command places the markers, the arrow as laid out is no result.
  Image1->setAccessibleDescription(NoPrescalerChosenYet());
}

}  // namespace kvg
