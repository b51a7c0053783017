// The commands of the two Calculate buttons and the two menu items. Each
// sizing is computed once, as every edition computes it, and the window
// shows the record: a failing formula leaves exactly the figures of the
// steps before it, and the warning then says that the rest could not be
// computed.
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <string>

#include "form/commands.h"
#include "window/announcer.h"
#include "window/filled_shape.h"
#include "window/form1.h"
#include "window/form_text.h"
#include "window/line_control.h"
#include "window/message_box.h"
#include "window/message_texts.h"

namespace kvg {

void Form1::Calc1Btn_Click() {
  Draw(form::IdealCommand(ImaxTxt->text().toStdString(), BattCapTxt->text().toStdString(), Line1->X1(), Line1->X2()));
}

void Form1::Calc2Btn_Click() {
  Draw(form::AdjustedCommand(SnsRtxt->text().toStdString(), PreSclrComb->currentText().toStdString(),
                             BattCapTxt->text().toStdString(), Line1->X1(), Line1->X2()));
}

void Form1::Draw(const form::CommandRecord& record) {
  announcer_->Begin();
  HideAllMarkers();
  for (const form::Written& written : record.writes) Write(*written.control, written.text);
  if (record.markerSlot >= 0) ShowMarker(record.markerSlot);
  if (record.barWidthTwips) {
    BattCapBarShape->SetWidth(*record.barWidthTwips);
    BattCapBarShape->Describe(*record.sharePercent, FormText(record.barValue), FormText(record.barDescription));
  }
  Image1->setAccessibleDescription(FormText(record.chartDescription));
  if (const std::string message = form::MessageOf(record); !message.empty()) Warn(message);

  QList<Announcer::Part> spoken;
  for (const form::Spoken part : record.spoken) {
    QWidget* shown = part.write == form::Spoken::kBar ? BattCapBarShape : widgetOf(*record.writes[part.write].control);
    spoken.append({shown, FormText(record.TextOf(part))});
  }
  announcer_->Announce(spoken);
}

void Form1::Write(const form::Control& control, const std::string& text) {
  QWidget* written = widgetOf(control);
  const QString shown = QString::fromStdString(text);
  if (auto* label = qobject_cast<QLabel*>(written)) {
    label->setText(shown);
  } else if (auto* box = qobject_cast<QLineEdit*>(written)) {
    box->setText(shown);
  } else if (auto* list = qobject_cast<QComboBox*>(written)) {
    list->setCurrentText(shown);
  }
}

void Form1::Warn(const std::string& explanation) {
  ShowMessageBox(this, {QString::fromStdString(explanation), QMessageBox::Warning, windowTitle()});
}

void Form1::mnuEquationsItem_Click() {
  ShowMessageBox(this, {EquationsText(), QMessageBox::Information, kEquationsTitle});
}

void Form1::mnuHelpItem_Click() { ShowMessageBox(this, {HelpText(), QMessageBox::Information, kHelpTitle}); }

}  // namespace kvg
