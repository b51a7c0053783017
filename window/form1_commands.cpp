// The commands of the two Calculate buttons and the two menu items. Each
// writes the figures of every step its sizing reached, so a failing formula
// leaves exactly the figures of the steps before it; the warning then says
// that the rest could not be computed.
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <string>

#include "form/captions.h"
#include "sizing/adjusted_sizing.h"
#include "sizing/failure_text.h"
#include "sizing/ideal_sizing.h"
#include "sizing/number_text.h"
#include "window/announcer.h"
#include "window/box_texts.h"
#include "window/form1.h"
#include "window/message_box.h"

namespace kvg {
namespace {

QString Shown(double value) { return QString::fromStdString(NumberText(value)); }

// A result caption: its prefix, then the figure.
QString Caption(std::string_view prefix, const QString& figure) { return QString::fromUtf8(prefix) + figure; }

}  // namespace

void Form1::Calc1Btn_Click() {
  const AnnounceOnReturn announce(*announcer_);
  HideAllMarkers();
  const std::string capacity = BattCapTxt->text().toStdString();
  const std::string current = ImaxTxt->text().toStdString();
  const bool capacityStops = IsEmptyOrZeroText(capacity);
  const bool currentStops = IsEmptyOrZeroText(current);
  if (capacityStops || currentStops) return;

  // The charge LSB uses the prescaler as the list holds it once the chosen text is in.
  const auto throughTheList = [this](std::string_view chosen) {
    PreSclrComb->setCurrentText(QString::fromUtf8(chosen));
    return PreSclrComb->currentText().toStdString();
  };
  const IdealProgress progress = SizeIdealProgress(current, capacity, throughTheList);
  const IdealSizing& s = progress.Figures;

  const auto writeResistor = [this](double resistor) {
    SnsRLbl->setText(Caption(caption::kSenseResistor, Shown(resistor)));
    SnsRtxt->setText(Shown(resistor));
    SnsRCalcLbl->setText(Caption(caption::kSenseResistor, Shown(resistor)));
    announcer_->Note({SnsRLbl, SnsRCalcLbl});
  };
  if (progress.Reached >= IdealStage::ResistorFromCurrent) writeResistor(s.ResistorFromCurrent);
  if (progress.Reached >= IdealStage::IdealPreScaler) {
    PreSclrLbl->setText(Caption(caption::kIdealPreScaler, Shown(s.IdealPreScaler)));
    announcer_->Note({PreSclrLbl});
  }
  if (progress.Reached >= IdealStage::PreScaler) {
    if (s.ResistorRecomputed) writeResistor(s.SenseResistor);
    ShowMarker(s.MarkerSlot);
    PreSclrCalcLbl->setText(Caption(caption::kPreScaler, QString::fromStdString(s.PreScalerText)));
    announcer_->Note({PreSclrCalcLbl});
  }
  if (progress.Reached >= IdealStage::ChargeScale) {
    ChrgLSBlbl->setText(Caption(caption::kChargeLsb, Shown(s.ChargeLsb)));
    ACRLbl->setText(Caption(caption::kFullScaleAcr, Shown(s.FullScaleAcr)));
    announcer_->Note({ChrgLSBlbl, ACRLbl});
  }
  if (progress.StoppedBy) return warnFailure(QString::fromStdString(ExplainIdealFailure(progress, current, capacity)));

  if (!ShowCapacityBar(s.FullScaleAcr)) warnFailure(QString::fromStdString(ExplainShareFailure(capacity)));
}

void Form1::Calc2Btn_Click() {
  const AnnounceOnReturn announce(*announcer_);
  HideAllMarkers();
  const std::string resistor = SnsRtxt->text().toStdString();
  if (IsEmptyOrZeroText(resistor)) return;

  const double preScaler = ReadNumber(PreSclrComb->currentText().toStdString());
  const auto sized = SizeFromResistorAndPreScaler(resistor, preScaler);
  if (!sized) return warnFailure(QString::fromStdString(ExplainAdjustedFailure(sized.failure(), resistor)));
  MaxIlbl->setText(Caption(caption::kMaxCurrent, Shown(sized->MaxCurrent)));
  ImaxTxt->setText(Shown(sized->MaxCurrent));
  ChrgLSBlbl->setText(Caption(caption::kChargeLsb, Shown(sized->ChargeLsb)));
  ACRLbl->setText(Caption(caption::kFullScaleAcr, Shown(sized->FullScaleAcr)));
  announcer_->Note({MaxIlbl, ChrgLSBlbl, ACRLbl});

  if (!ShowCapacityBar(sized->FullScaleAcr)) {
    warnFailure(QString::fromStdString(ExplainShareFailure(BattCapTxt->text().toStdString())));
  }
}

void Form1::mnuEquationsItem_Click() {
  ShowMessageBox(this, {EquationsText(), QMessageBox::Information, kEquationsTitle});
}

void Form1::mnuHelpItem_Click() { ShowMessageBox(this, {HelpText(), QMessageBox::Information, kHelpTitle}); }

void Form1::warnFailure(const QString& explanation) {
  ShowMessageBox(this, {explanation, QMessageBox::Warning, windowTitle()});
}

}  // namespace kvg
