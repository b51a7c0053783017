// The fixed texts of the Equations and Help boxes, lines joined by "\r\n".
#pragma once

#include <QString>

#include "form/box_texts.h"
#include "window/form_text.h"

namespace kvg {

inline const QString kEquationsTitle = FormText(form::kEquationsTitle);
inline const QString kHelpTitle = FormText(form::kHelpTitle);

QString EquationsText();
QString HelpText();

}  // namespace kvg
