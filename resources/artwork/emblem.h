#pragma once

#include <QByteArray>
#include <QColor>
#include <QImage>
#include <QList>
#include <QString>

namespace kvg::art {

inline const QColor emblemRed(128, 0, 0);
inline const QColor iconSilver(192, 192, 192);
inline const QColor windowFace(239, 239, 239);

// Smooth rendering of the mark on a transparent square.
QImage emblemImage(int size);
// The mark on an opaque square of the window's face, inside the circle of 40 %
// of the size that a launcher's mask always leaves (a "maskable" icon).
QImage maskableIcon(int size);
// The mark quantised to 16 colours: over transparency, or over ground when it is valid.
QImage paletteIcon(int size, const QColor& ground = QColor());
// The same mark as SVG text.
QString emblemSvg();
// Maker's logo: mark and name on opaque white, 143 by 33 logical pixels.
QImage drawLogo(int pixelRatio = 1);
// An ICO file holding each image as a PNG entry.
QByteArray icoFile(const QList<QImage>& images);

}  // namespace kvg::art
