// The fonts the controls name. "MS Sans Serif" is rarely installed off
// Windows, so each asks for it first and then for close sans faces.
#pragma once

#include <QFont>
#include <QStringList>

namespace kvg {

enum class NamedFont {
  Default,           // the window's own font
  Bold12,            // 12 pt bold
  Bold12Underlined,  // 12 pt bold underlined
  Bold975,           // 9.75 pt bold
};

QStringList NamedFontFamilies();

// The first of NamedFontFamilies() that is among the installed families
// ("Name" or "Name [Foundry]", any case); empty when none is.
QString FirstInstalledFamily(const QStringList& installed);

// Sets the font on the widget; Default leaves the window's font in place.
void ApplyFont(QWidget* widget, NamedFont font);

}  // namespace kvg
