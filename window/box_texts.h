// The fixed texts of the Equations and Help boxes, lines joined by "\r\n".
#pragma once

#include <QString>

namespace kvg {

inline const QString kEquationsTitle = QStringLiteral("KVG3310/KVG3320 Equations");
inline const QString kHelpTitle = QStringLiteral("Help");

QString EquationsText();
QString HelpText();

}  // namespace kvg
