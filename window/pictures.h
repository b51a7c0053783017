// Where the compiled-in pictures live.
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

}  // namespace kvg::pictures
