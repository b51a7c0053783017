// The commands of the two Calculate buttons and the two menu items. The
// sizing commands run as every edition runs them; the window shows what
// they write, so a failing formula leaves exactly the figures of the steps
// before it, and the warning then says that the rest could not be computed.
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <array>
#include <string>
#include <utility>

#include "form/commands.h"
#include "window/announcer.h"
#include "window/form1.h"
#include "window/form_table.h"
#include "window/line_control.h"
#include "window/message_box.h"
#include "window/message_texts.h"

namespace kvg {

void Form1::Calc1Btn_Click() {
  const AnnounceOnReturn announce(*announcer_);
  HideAllMarkers();
  // The charge LSB uses the prescaler as the list holds it once the chosen text is in.
  const auto throughTheList = [this](std::string_view chosen) {
    PreSclrComb->setCurrentText(QString::fromUtf8(chosen));
    return PreSclrComb->currentText().toStdString();
  };
  form::RunIdealCommand(ImaxTxt->text().toStdString(), BattCapTxt->text().toStdString(), Line1->X1(), Line1->X2(),
                        *this, throughTheList);
}

void Form1::Calc2Btn_Click() {
  const AnnounceOnReturn announce(*announcer_);
  HideAllMarkers();
  form::RunAdjustedCommand(SnsRtxt->text().toStdString(), PreSclrComb->currentText().toStdString(),
                           BattCapTxt->text().toStdString(), Line1->X1(), Line1->X2(), *this);
}

// Looked up by the layout's entry: a search by name would cost more than the sizing.
QWidget* Form1::writable(const form::Control& control) const {
  const std::array<std::pair<const form::Control*, QWidget*>, 11> writable = {{
      {&form::kImaxTxt, ImaxTxt},
      {&form::kSnsRCalcLbl, SnsRCalcLbl},
      {&form::kPreSclrCalcLbl, PreSclrCalcLbl},
      {&form::kChrgLSBlbl, ChrgLSBlbl},
      {&form::kACRLbl, ACRLbl},
      {&form::kBattCapLbl, BattCapLbl},
      {&form::kPreSclrLbl, PreSclrLbl},
      {&form::kSnsRtxt, SnsRtxt},
      {&form::kSnsRLbl, SnsRLbl},
      {&form::kPreSclrComb, PreSclrComb},
      {&form::kMaxIlbl, MaxIlbl},
  }};
  for (const auto& [entry, widget] : writable)
    if (entry == &control) return widget;
  // A control the commands never wrote before: found the slow way.
  return findChild<QWidget*>(FormText(control.name));
}

void Form1::Write(const form::Control& control, std::string text) {
  QWidget* written = writable(control);
  const QString shown = QString::fromStdString(text);
  if (auto* label = qobject_cast<QLabel*>(written)) {
    label->setText(shown);
    announcer_->Note({label});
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
