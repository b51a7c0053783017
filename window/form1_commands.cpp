// The commands of the two Calculate buttons and the three menu items. Each
// sizing is computed once, as every edition computes it, and the window
// shows the record: a failing formula leaves exactly the figures of the
// steps before it, and the warning then says that the rest could not be
// computed.
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QScreen>
#include <string>

#include "form/commands.h"
#include "window/announcer.h"
#include "window/filled_shape.h"
#include "window/form1.h"
#include "window/line_control.h"
#include "window/message_box.h"
#include "window/message_texts.h"
#include "window/parts_window.h"

namespace kvg {

void Form1::calculateIdeal() {
  draw(form::IdealCommand(ImaxTxt->text().toStdString(), BattCapTxt->text().toStdString(), form::kLine1.x1,
                          form::kLine1.x2));
}

void Form1::calculateAdjusted() {
  draw(form::AdjustedCommand(SnsRtxt->text().toStdString(), PreSclrComb->currentText().toStdString(),
                             BattCapTxt->text().toStdString(), form::kLine1.x1, form::kLine1.x2));
}

void Form1::draw(const form::CommandRecord& record) {
  announcer_->Begin();
  hideAllMarkers();
  for (const form::Written& written : record.writes) write(*written.control, written.text);
  if (record.markerSlot >= 0) showMarker(record.markerSlot);
  if (record.barWidthTwips) {
    BattCapBarShape->SetWidth(*record.barWidthTwips);
    BattCapBarShape->Describe(*record.sharePercent, QString::fromUtf8(record.barValue),
                              QString::fromUtf8(record.barDescription));
  }
  widgetOf(form::kImage1)->setAccessibleDescription(QString::fromUtf8(record.chartDescription));
  if (const std::string message = form::MessageOf(record); !message.empty()) warn(message);

  QList<Announcer::Part> spoken;
  for (const form::Spoken part : record.spoken) {
    QWidget* shown = part.write == form::Spoken::kBar ? BattCapBarShape : widgetOf(*record.writes[part.write].control);
    spoken.append({shown, QString::fromUtf8(record.TextOf(part))});
  }
  announcer_->Announce(spoken);
}

// The marker arrows over the chart; what the chart then says comes with the
// command's record.
void Form1::hideAllMarkers() {
  for (int slot = 0; slot < chip::kMarkerSlots; ++slot) {
    Line2[slot]->hide();
    Line3[slot]->hide();
    Line4[slot]->hide();
  }
}

void Form1::showMarker(int markerSlot) {
  Line2.at(markerSlot)->show();
  Line3.at(markerSlot)->show();
  Line4.at(markerSlot)->show();
}

void Form1::write(const form::Control& control, const std::string& text) {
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

void Form1::warn(const std::string& explanation) {
  ShowMessageBox(this, {QString::fromStdString(explanation), QMessageBox::Warning, windowTitle()});
}

void Form1::showEquations() {
  ShowMessageBox(this, {EquationsText(), QMessageBox::Information, kEquationsTitle});
}

void Form1::showHelp() { ShowMessageBox(this, {HelpText(), QMessageBox::Information, kHelpTitle}); }

// A companion window that follows the calculator's inputs. It is made on
// first use, so the calculator opens as fast as before.
void Form1::showParts() {
  if (!partsWindow_) {
    partsWindow_ = new PartsWindow(ImaxTxt, BattCapTxt, this);
    // Beside the calculator rather than over the boxes it follows; its frame is taken to be the calculator's.
    if (const QScreen* shown = screen()) {
      const QSize frame = frameGeometry().size() - size();
      QRect inputs;
      for (const QLineEdit* box : {ImaxTxt, BattCapTxt}) inputs |= QRect(box->mapToGlobal(QPoint(0, 0)), box->size());
      const QRect place = PlaceParts(frameGeometry(), inputs, partsWindow_->size() + frame,
                                   partsWindow_->minimumSizeHint().width() + frame.width(), shown->availableGeometry());
      partsWindow_->resize(place.size() - frame);
      partsWindow_->move(place.topLeft());
      partsWindow_->fitToRows();
    }
  }
  partsWindow_->show();
  partsWindow_->fitToRows();
  partsWindow_->raise();
  partsWindow_->activateWindow();
}

}  // namespace kvg
