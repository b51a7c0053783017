// Where the compiled-in pictures live: each PNG as drawn, and the raw pixels
// the build makes of it (raw_picture.h), which the window shows.
#pragma once

#include <QString>
#include <string_view>

#include "form/layout.h"

namespace kvg::pictures {

inline QString Resource(std::string_view file) {
  return QStringLiteral(":/kvgcalc/") + QString::fromUtf8(file.data(), static_cast<qsizetype>(file.size()));
}

// The raw pixels the build makes of a PNG: chart.png -> raw/chart.pixels.
inline QString RawResource(std::string_view png) {
  if (png.ends_with(".png")) png.remove_suffix(4);
  return Resource("raw/") + QString::fromUtf8(png.data(), static_cast<qsizetype>(png.size())) +
         QStringLiteral(".pixels");
}

inline const QString kChart = Resource(form::kImage1.picture);
inline const QString kChart2x = Resource(form::kImage1.picture2x);
inline const QString kLogo = Resource(form::kImage2.picture);
inline const QString kLogo2x = Resource(form::kImage2.picture2x);
inline const QString kIcon16 = QStringLiteral(":/kvgcalc/icon-16.png");
inline const QString kIcon32 = QStringLiteral(":/kvgcalc/icon-32.png");
inline const QString kIcon64 = QStringLiteral(":/kvgcalc/icon-64.png");

inline const QString kChartRaw = RawResource(form::kImage1.picture);
inline const QString kChart2xRaw = RawResource(form::kImage1.picture2x);
inline const QString kLogoRaw = RawResource(form::kImage2.picture);
inline const QString kLogo2xRaw = RawResource(form::kImage2.picture2x);
inline const QString kIcon16Raw = QStringLiteral(":/kvgcalc/raw/icon-16.pixels");
inline const QString kIcon32Raw = QStringLiteral(":/kvgcalc/raw/icon-32.pixels");
inline const QString kIcon64Raw = QStringLiteral(":/kvgcalc/raw/icon-64.pixels");

}  // namespace kvg::pictures
