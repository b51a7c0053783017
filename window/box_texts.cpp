/*
 * Builds the two boxes' texts from lists of lines, an empty string standing for a blank line.
 */
#include "window/box_texts.h"

#include <QStringList>

namespace kvg {
namespace {

// The separator goes only between lines, so a text does not end in a line break.
QString JoinLines(const QStringList& lines) { return lines.join(QStringLiteral("\r\n")); }

}  // namespace

QString EquationsText() {
  // The first three equations work from current and capacity to M, the last three back again:
  // 0.085mAh at 50mOhm gives M = 128, and M = 128 gives 0.085mAh.
  return JoinLines({
      QStringLiteral("R_SENSE = 50mV / I_MAX"),
      QString(),
      QStringLiteral("Charge_LSB = Battery_Capacity / 2^16"),
      QString(),
      QStringLiteral("M = Charge_LSB * 128 * R_SENSE / 50mOhm / 0.085mAh"),
      QString(),
      QString(),
      QStringLiteral("I_MAX = 50mV / R_SENSE"),
      QString(),
      QStringLiteral("Charge_LSB = 0.085mAh * 50mOhm / R_SENSE * M / 128"),
      QString(),
      QStringLiteral("Full_Scale_ACR = Charge_LSB * 2^16"),
  });
}

QString HelpText() {
  // Literals side by side within one QStringLiteral form a single line; only a comma between list
  // entries starts a new one.
  return JoinLines({
      QStringLiteral("Orvantis Corporation"),
      QStringLiteral("KVG3310/KVG3320 Calculator Tool, v0.0.1"),
      QString(),
      QStringLiteral("1) Enter Maximum Current and Battery Capacity in the first column and click the "
                     "corresponding Calculate"),
      QStringLiteral("to find the ideal Sense Resistor, closest Pre-Scaler, and resulting Full Scale ACR and "
                     "Charge LSB."),
      QString(),
      QStringLiteral("OR"),
      QString(),
      // The trailing blank and the double blank after "column." are the box's own.
      QStringLiteral("2) Enter a Sense Resistor value and select a Pre-Scaler in the second column.  Then click "
                     "the "),
      QStringLiteral("corresponding Calculate to find the resulting actual Full Scale ACR, Charge LSB and "
                     "Maximum Current."),
  });
}

}  // namespace kvg
