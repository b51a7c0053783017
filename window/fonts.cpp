#include "window/fonts.h"

#include <QWidget>

#include "form/layout.h"

namespace kvg {

QStringList NamedFontFamilies() {
  QStringList families;
  for (const std::string_view family : form::kNamedFontFamilies)
    families << QString::fromUtf8(family.data(), static_cast<qsizetype>(family.size()));
  return families;
}

void ApplyFont(QWidget* widget, NamedFont font) {
  if (font == NamedFont::Default) return;
  QFont named;
  named.setFamilies(NamedFontFamilies());
  named.setStyleHint(QFont::SansSerif);
  named.setPointSizeF(font == NamedFont::Bold975 ? form::kScalePoints : form::kNamedPoints);
  named.setBold(true);
  named.setItalic(false);
  named.setStrikeOut(false);
  named.setUnderline(font == NamedFont::Bold12Underlined);
  widget->setFont(named);
}

}  // namespace kvg
