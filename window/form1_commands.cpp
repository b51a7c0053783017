// The commands of the two Calculate buttons and the two menu items. Each
// writes its figures as they become known, so a failing formula leaves
// exactly the figures of the steps before it; the warning then says that
// the rest could not be computed.
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <string>

#include "sizing/adjusted_sizing.h"
#include "sizing/failure_text.h"
#include "sizing/ideal_sizing.h"
#include "sizing/number_text.h"
#include "window/box_texts.h"
#include "window/form1.h"
#include "window/message_box.h"

namespace kvg {
namespace {

QString Shown(double value) { return QString::fromStdString(NumberText(value)); }

const QString kSenseResistorPrefix = QStringLiteral("Sense Resistor (mOhm): ");

}  // namespace

void Form1::Calc1Btn_Click() {
  HideAllMarkers();
  const std::string capacity = BattCapTxt->text().toStdString();
  const std::string current = ImaxTxt->text().toStdString();
  const bool capacityStops = IsEmptyOrZeroText(capacity);
  const bool currentStops = IsEmptyOrZeroText(current);
  if (capacityStops || currentStops) return;

  const auto writeResistor = [this](double resistor) {
    SnsRLbl->setText(kSenseResistorPrefix + Shown(resistor));
    SnsRtxt->setText(Shown(resistor));
    SnsRCalcLbl->setText(kSenseResistorPrefix + Shown(resistor));
  };
  const auto fail = [&](Failure failure) {
    warnFailure(QString::fromStdString(ExplainIdealFailure(failure, current, capacity)));
  };

  const auto resistor = SizeResistorFromCurrent(current);
  if (!resistor) return fail(resistor.failure());
  writeResistor(resistor->ResistorFromCurrent);

  const auto ideal = SizeIdealPreScaler(*resistor, capacity);
  if (!ideal) return fail(ideal.failure());
  PreSclrLbl->setText(QStringLiteral("Ideal Pre-Scaler M: ") + Shown(ideal->IdealPreScaler));

  const auto choice = ChoosePreScaler(*resistor, *ideal);
  if (!choice) return fail(choice.failure());
  const QString preScalerText = QString::fromStdString(choice->PreScalerText);
  PreSclrComb->setCurrentText(preScalerText);
  if (choice->ResistorRecomputed) writeResistor(choice->SenseResistor);
  ShowMarker(choice->MarkerSlot);
  PreSclrCalcLbl->setText(QStringLiteral("Pre-Scaler M: ") + preScalerText);

  // The charge LSB uses the prescaler as the list now holds it.
  const double preScaler = ReadNumber(PreSclrComb->currentText().toStdString());
  const auto scale = SizeChargeScale(choice->SenseResistor, preScaler);
  if (!scale) return fail(scale.failure());
  ChrgLSBlbl->setText(QStringLiteral("Charge LSB (uAh): ") + Shown(scale->ChargeLsb));
  ACRLbl->setText(QStringLiteral("Actual Full Scale ACR (mAh): ") + Shown(scale->FullScaleAcr));

  if (const auto bar = ShowCapacityBar(scale->FullScaleAcr); !bar) fail(bar.failure());
}

void Form1::Calc2Btn_Click() {
  HideAllMarkers();
  const std::string resistor = SnsRtxt->text().toStdString();
  if (IsEmptyOrZeroText(resistor)) return;

  const auto fail = [&](Failure failure) {
    warnFailure(
        QString::fromStdString(ExplainAdjustedFailure(failure, resistor, BattCapTxt->text().toStdString())));
  };

  const double preScaler = ReadNumber(PreSclrComb->currentText().toStdString());
  const auto sized = SizeFromResistorAndPreScaler(resistor, preScaler);
  if (!sized) return fail(sized.failure());
  MaxIlbl->setText(QStringLiteral("Maximum Current (mA): ") + Shown(sized->MaxCurrent));
  ImaxTxt->setText(Shown(sized->MaxCurrent));
  ChrgLSBlbl->setText(QStringLiteral("Charge LSB (uAh): ") + Shown(sized->ChargeLsb));
  ACRLbl->setText(QStringLiteral("Actual Full Scale ACR (mAh): ") + Shown(sized->FullScaleAcr));

  if (const auto bar = ShowCapacityBar(sized->FullScaleAcr); !bar) fail(bar.failure());
}

void Form1::mnuEquationsItem_Click() {
  ShowMessageBox(this, {EquationsText(), QMessageBox::Information, kEquationsTitle});
}

void Form1::mnuHelpItem_Click() { ShowMessageBox(this, {HelpText(), QMessageBox::Information, kHelpTitle}); }

void Form1::warnFailure(const QString& explanation) {
  ShowMessageBox(this, {explanation, QMessageBox::Warning, windowTitle()});
}

}  // namespace kvg
