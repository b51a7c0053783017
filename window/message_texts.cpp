/*
 * Builds each box's text anew on every call, joining its fixed lines and converting them from
 * UTF-8.
 */
#include "window/message_texts.h"

namespace kvg {

QString EquationsText() { return QString::fromStdString(form::JoinLines(form::kEquationsLines)); }

QString HelpText() { return QString::fromStdString(form::JoinLines(form::kHelpLines)); }

}  // namespace kvg
