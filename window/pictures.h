// Where the compiled-in pictures live: the raw pixels the build makes of each
// PNG (raw_picture.h), which the window shows, and the PNG as drawn, which
// only the tests link in (kvg::png_pictures).
#pragma once

#include <QString>
#include <string_view>

#include "form/layout.h"

namespace kvg::pictures {

inline QString Resource(std::string_view file) {
  return QStringLiteral(":/kvgcalc/") + QString::fromUtf8(file);
}

// The raw pixels the build makes of a PNG: chart.png -> raw/chart.pixels.
inline QString RawResource(std::string_view png) {
  if (png.ends_with(".png")) png.remove_suffix(4);
  return Resource("raw/") + QString::fromUtf8(png) + QStringLiteral(".pixels");
}

inline const QString kChart = Resource(form::kImage1.picture);
inline const QString kChart2x = Resource(form::kImage1.picture2x);
inline const QString kLogo = Resource(form::kImage2.picture);
inline const QString kLogo2x = Resource(form::kImage2.picture2x);
inline const QString kIcon16 = Resource(form::picture::kIcon16);
inline const QString kIcon32 = Resource(form::picture::kIcon32);
inline const QString kIcon64 = Resource(form::picture::kIcon64);
inline const QString kIcon16Raw = RawResource(form::picture::kIcon16);
inline const QString kIcon32Raw = RawResource(form::picture::kIcon32);
inline const QString kIcon64Raw = RawResource(form::picture::kIcon64);

}  // namespace kvg::pictures
