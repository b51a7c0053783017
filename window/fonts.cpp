#include "window/fonts.h"

#include <QFontDatabase>
#include <QWidget>

#include "form/layout.h"

namespace kvg {
namespace {

// Asking for a missing family first makes fontconfig sort every face as a
// fallback, once per font; the family that would win is named alone instead.
const QStringList& FamiliesToAskFor() {
  static const QStringList families = [] {
    const QString installed = FirstInstalledFamily(QFontDatabase::families());
    return installed.isEmpty() ? NamedFontFamilies() : QStringList{installed};
  }();
  return families;
}

}  // namespace

QStringList NamedFontFamilies() {
  QStringList families;
  for (const std::string_view family : form::kNamedFontFamilies)
    families << QString::fromUtf8(family);
  return families;
}

QString FirstInstalledFamily(const QStringList& installed) {
  for (const QString& wanted : NamedFontFamilies())
    for (const QString& family : installed) {
      const qsizetype foundry = family.indexOf(QLatin1String(" ["));
      if (QStringView(family).left(foundry < 0 ? family.size() : foundry).compare(wanted, Qt::CaseInsensitive) == 0)
        return family;
    }
  return {};
}

void ApplyFont(QWidget* widget, form::Font font) {
  if (font == form::Font::None || font == form::Font::Default) return;
  QFont named;
  named.setFamilies(FamiliesToAskFor());
  named.setStyleHint(QFont::SansSerif);
  named.setPointSizeF(font == form::Font::Bold975 ? form::kScalePoints : form::kNamedPoints);
  named.setBold(true);
  named.setItalic(false);
  named.setStrikeOut(false);
  named.setUnderline(font == form::Font::Bold12Underlined);
  widget->setFont(named);
}

}  // namespace kvg
