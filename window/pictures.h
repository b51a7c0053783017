// Where the compiled-in pictures live.
#pragma once

#include <QString>
#include <string_view>

#include "form/layout.h"

namespace kvg::pictures {

inline QString Resource(std::string_view file) {
  return QStringLiteral(":/kvgcalc/") + QString::fromUtf8(file.data(), static_cast<qsizetype>(file.size()));
}

inline const QString kChart = Resource(form::kImage1.picture);
inline const QString kChart2x = Resource(form::kImage1.picture2x);
inline const QString kLogo = Resource(form::kImage2.picture);
inline const QString kLogo2x = Resource(form::kImage2.picture2x);
inline const QString kIcon16 = QStringLiteral(":/kvgcalc/icon-16.png");
inline const QString kIcon32 = QStringLiteral(":/kvgcalc/icon-32.png");
inline const QString kIcon64 = QStringLiteral(":/kvgcalc/icon-64.png");

}  // namespace kvg::pictures
