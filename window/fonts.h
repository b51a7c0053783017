// The fonts the controls name. "MS Sans Serif" is rarely installed off
// Windows, so each asks for it first and then for close sans faces.
#pragma once

#include <QFont>
#include <QStringList>

#include "form/layout.h"

namespace kvg {

QStringList NamedFontFamilies();

// The first of NamedFontFamilies() that is among the installed families
// ("Name" or "Name [Foundry]", any case); empty when none is.
QString FirstInstalledFamily(const QStringList& installed);

// Sets the font on the widget; None and Default leave the window's font in place.
void ApplyFont(QWidget* widget, form::Font font);

}  // namespace kvg
