// The text controls: the inputs, the results, the hidden second column and
// the hidden equations frame.
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "sizing/chip.h"
#include "window/controls.h"
#include "window/form1.h"

namespace kvg {
namespace {

constexpr Qt::Alignment kLeft = Qt::AlignLeft;
constexpr Qt::Alignment kRight = Qt::AlignRight;
constexpr NamedFont kBold = NamedFont::Bold12;

void HideAndDisable(std::initializer_list<QWidget*> controls) {
  for (QWidget* control : controls) {
    control->hide();
    control->setEnabled(false);
  }
}

}  // namespace

void Form1::buildInputs(QWidget* client) {
  Label1 = AddLabel(client, "Label1", {1080, 360, 2895, 255}, QStringLiteral("Maximum Current (mA):"), kRight, kBold);
  ImaxTxt = AddTextBox(client, "ImaxTxt", {4200, 360, 1215, 360}, kRight, kBold);
  Label2 = AddLabel(client, "Label2", {1080, 960, 2895, 375}, QStringLiteral("Battery Capacity (mAh):"), kRight, kBold);
  BattCapTxt = AddTextBox(client, "BattCapTxt", {4200, 960, 1215, 360}, kRight, kBold);
  Label11 = AddLabel(client, "Label11", {1080, 1320, 2895, 375}, QStringLiteral("(Ideal ACR Full Scale)"), kLeft, kBold);
  Calc1Btn = AddButton(client, "Calc1Btn", {4080, 1560, 1455, 495}, QStringLiteral("Calculate"), kBold);
}

void Form1::buildResults(QWidget* client) {
  Label12 = AddLabel(client, "Label12", {6360, 240, 2535, 375}, QStringLiteral("Select Values"), kLeft,
                     NamedFont::Bold12Underlined);
  SnsRCalcLbl = AddLabel(client, "SnsRCalcLbl", {6360, 840, 4455, 255}, QStringLiteral("Sense Resistor (mOhm): "),
                         kLeft, kBold);
  PreSclrCalcLbl =
      AddLabel(client, "PreSclrCalcLbl", {6360, 1440, 4335, 255}, QStringLiteral("Pre-Scaler M: "), kLeft, kBold);
  ChrgLSBlbl =
      AddLabel(client, "ChrgLSBlbl", {720, 3480, 3735, 375}, QStringLiteral("Charge LSB (uAh): "), kLeft, kBold);
  ACRLbl = AddLabel(client, "ACRLbl", {5640, 3480, 5055, 375}, QStringLiteral("Actual Full Scale ACR (mAh): "),
                    kLeft, kBold);
}

void Form1::buildHiddenColumn(QWidget* client) {
  PreSclrLbl =
      AddLabel(client, "PreSclrLbl", {5760, 8520, 3015, 375}, QStringLiteral("Ideal Pre-Scaler M: "), kLeft, kBold);
  Label4 =
      AddLabel(client, "Label4", {240, 8760, 3135, 255}, QStringLiteral("Sense Resistor  (mOhm): "), kRight, kBold);
  SnsRtxt = AddTextBox(client, "SnsRtxt", {3480, 8760, 1215, 345}, kRight, kBold);
  SnsRtxt->setReadOnly(true);
  SnsRLbl =
      AddLabel(client, "SnsRLbl", {5760, 8880, 4215, 375}, QStringLiteral("Sense Resistor (mOhm):"), kLeft, kBold);
  Label3 = AddLabel(client, "Label3", {1440, 9360, 1815, 255}, QStringLiteral("Pre-Scaler M:"), kRight, kBold);

  PreSclrComb = new QComboBox(client);
  PreSclrComb->setObjectName(QStringLiteral("PreSclrComb"));
  PreSclrComb->setGeometry(Pixels(TwipsRect{3480, 9360, 1215, 420}));
  ApplyFont(PreSclrComb, kBold);
  PreSclrComb->setEditable(false);
  for (const chip::PreScalerStep& step : chip::kPreScalerLadder) PreSclrComb->addItem(QString::fromUtf8(step.text), 0);
  // Adding the first item selects it; the list starts with none selected.
  PreSclrComb->setCurrentIndex(-1);

  Calc2Btn = AddButton(client, "Calc2Btn", {5040, 9360, 3615, 495}, QStringLiteral("Calculate Self Adjusted M"), kBold);
  MaxIlbl =
      AddLabel(client, "MaxIlbl", {6240, 9360, 4335, 375}, QStringLiteral("Maximum Current (mA):"), kLeft, kBold);
  HideAndDisable({PreSclrLbl, Label4, SnsRtxt, SnsRLbl, Label3, PreSclrComb, Calc2Btn, MaxIlbl});
}

void Form1::buildEquationsFrame(QWidget* client) {
  Frame1 = new QGroupBox(QStringLiteral("Equations"), client);
  Frame1->setObjectName(QStringLiteral("Frame1"));
  Frame1->setGeometry(Pixels(TwipsRect{9240, 8640, 9615, 1695}));
  const auto formula = [this](const char* name, const TwipsRect& rect, const char* caption) {
    return AddLabel(Frame1, name, rect, QString::fromLatin1(caption), kLeft, NamedFont::Default);
  };
  Label5 = formula("Label5", {360, 480, 2055, 255}, "R_SENSE = 50mV / I_MAX");
  Label7 = formula("Label7", {360, 840, 3015, 255}, "Charge_LSB = Battery_Capacity / 2^16");
  Label6 = formula("Label6", {360, 1200, 4335, 255}, "M = Charge_LSB * 128 * R_SENSE / 50mOhm / 0.085mAh");
  Label8 = formula("Label8", {5160, 480, 2175, 255}, "I_MAX = 50mV / R_SENSE");
  Label9 = formula("Label9", {5160, 840, 4335, 255}, "Charge_LSB = 0.085mAh * 50mOhm / R_SENSE * M / 128");
  Label10 = formula("Label10", {5160, 1200, 4335, 255}, "Battery_Capacity = Charge_LSB * 2^16");
  HideAndDisable({Frame1});
}

}  // namespace kvg
