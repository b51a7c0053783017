// Where the compiled-in pictures live: each PNG as drawn, and the raw pixels
// the build makes of it (raw_picture.h), which the window shows.
#pragma once

#include <QString>

namespace kvg::pictures {

inline const QString kChart = QStringLiteral(":/kvgcalc/chart.png");
inline const QString kChart2x = QStringLiteral(":/kvgcalc/chart@2x.png");
inline const QString kLogo = QStringLiteral(":/kvgcalc/logo.png");
inline const QString kLogo2x = QStringLiteral(":/kvgcalc/logo@2x.png");
inline const QString kIcon16 = QStringLiteral(":/kvgcalc/icon-16.png");
inline const QString kIcon32 = QStringLiteral(":/kvgcalc/icon-32.png");
inline const QString kIcon64 = QStringLiteral(":/kvgcalc/icon-64.png");

inline const QString kChartRaw = QStringLiteral(":/kvgcalc/raw/chart.pixels");
inline const QString kChart2xRaw = QStringLiteral(":/kvgcalc/raw/chart@2x.pixels");
inline const QString kLogoRaw = QStringLiteral(":/kvgcalc/raw/logo.pixels");
inline const QString kLogo2xRaw = QStringLiteral(":/kvgcalc/raw/logo@2x.pixels");
inline const QString kIcon16Raw = QStringLiteral(":/kvgcalc/raw/icon-16.pixels");
inline const QString kIcon32Raw = QStringLiteral(":/kvgcalc/raw/icon-32.pixels");
inline const QString kIcon64Raw = QStringLiteral(":/kvgcalc/raw/icon-64.pixels");

}  // namespace kvg::pictures
