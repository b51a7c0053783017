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
#include "window/form_table.h"

namespace kvg {

// Qt's default tab order follows creation order, so moving a line here changes it wherever no
// setTabOrder call overrides it.
void Form1::buildInputs(QWidget* client) {
  Label1 = AddLabel(client, form::kLabel1);
  ImaxTxt = AddTextBox(client, form::kImaxTxt);
  Label2 = AddLabel(client, form::kLabel2);
  BattCapTxt = AddTextBox(client, form::kBattCapTxt);
  Label11 = AddLabel(client, form::kLabel11);
  Calc1Btn = AddButton(client, form::kCalc1Btn);
}

void Form1::buildResults(QWidget* client) {
  Label12 = AddLabel(client, form::kLabel12);
  SnsRCalcLbl = AddLabel(client, form::kSnsRCalcLbl);
  PreSclrCalcLbl = AddLabel(client, form::kPreSclrCalcLbl);
  ChrgLSBlbl = AddLabel(client, form::kChrgLSBlbl);
  ACRLbl = AddLabel(client, form::kACRLbl);
}

void Form1::buildHiddenColumn(QWidget* client) {
  PreSclrLbl = AddLabel(client, form::kPreSclrLbl);
  Label4 = AddLabel(client, form::kLabel4);
  SnsRtxt = AddTextBox(client, form::kSnsRtxt);
  SnsRLbl = AddLabel(client, form::kSnsRLbl);
  Label3 = AddLabel(client, form::kLabel3);

  const form::Control& list = form::kPreSclrComb;
  PreSclrComb = new QComboBox(client);
  PreSclrComb->setObjectName(FormText(list.name));
  PreSclrComb->setGeometry(Pixels(list.rect));
  ApplyFont(PreSclrComb, list.font);
  PreSclrComb->setEditable(false);
  // Item indices follow the ladder's order, so the third step is index 2. Each item carries the
  // same data, 0, so steps are told apart by text or index.
  for (const chip::PreScalerStep& step : chip::kPreScalerLadder) PreSclrComb->addItem(FormText(step.text), 0);
  // Adding the first item selects it; the list starts with none selected.
  PreSclrComb->setCurrentIndex(-1);
  WithStartState(PreSclrComb, list);

  Calc2Btn = AddButton(client, form::kCalc2Btn);
  MaxIlbl = AddLabel(client, form::kMaxIlbl);
}

// The labels are children of the frame, so their rectangles count from its corner: one at (100,
// 200) in a frame at (1000, 2000) shows near (1100, 2200) twips in the client.
void Form1::buildEquationsFrame(QWidget* client) {
  Frame1 = new QGroupBox(FormText(form::kFrame1.text), client);
  Frame1->setObjectName(FormText(form::kFrame1.name));
  Frame1->setGeometry(Pixels(form::kFrame1.rect));
  Label5 = AddLabel(Frame1, form::kLabel5);
  Label7 = AddLabel(Frame1, form::kLabel7);
  Label6 = AddLabel(Frame1, form::kLabel6);
  Label8 = AddLabel(Frame1, form::kLabel8);
  Label9 = AddLabel(Frame1, form::kLabel9);
  Label10 = AddLabel(Frame1, form::kLabel10);
  // Hiding or disabling the frame covers its labels without touching their own flags, so showing
  // it again brings back those not hidden themselves.
  WithStartState(Frame1, form::kFrame1);
}

}  // namespace kvg
