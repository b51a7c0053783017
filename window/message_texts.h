// The fixed texts of the Equations and Help boxes, lines joined by "\r\n".
#pragma once

#include <QString>

#include "form/box_texts.h"

namespace kvg {

inline const QString kEquationsTitle = QString::fromUtf8(form::kEquationsTitle);
inline const QString kHelpTitle = QString::fromUtf8(form::kHelpTitle);

QString EquationsText();
QString HelpText();

}  // namespace kvg
