#include "window/fonts.h"

#include <QWidget>

namespace kvg {

QStringList NamedFontFamilies() {
  // The layout's own face, then Liberation Sans, which the set-up installs on every machine.
  return {QStringLiteral("MS Sans Serif"), QStringLiteral("Liberation Sans"), QStringLiteral("Arimo"),
          QStringLiteral("Arial"),         QStringLiteral("Helvetica"),       QStringLiteral("Nimbus Sans"),
          QStringLiteral("DejaVu Sans")};
}

void ApplyFont(QWidget* widget, NamedFont font) {
  if (font == NamedFont::Default) return;
  QFont named;
  named.setFamilies(NamedFontFamilies());
  named.setStyleHint(QFont::SansSerif);
  named.setPointSizeF(font == NamedFont::Bold975 ? 9.75 : 12.0);
  named.setBold(true);
  named.setItalic(false);
  named.setStrikeOut(false);
  named.setUnderline(font == NamedFont::Bold12Underlined);
  widget->setFont(named);
}

}  // namespace kvg
