#pragma once

#include <QFont>
#include <QImage>
#include <QPointF>
#include <QRect>
#include <QString>

#include <functional>
#include <vector>

class QPainter;

namespace kvg::art {

inline const QString sansFamily = QStringLiteral("Liberation Sans");
inline const QString serifFamily = QStringLiteral("Liberation Serif");

// Throws when fontconfig would silently substitute another face.
QFont requireFont(const QString& family, int pixelSize, bool bold = false, bool italic = false);

// A laid-out piece of a formula; paint() draws it with its baseline's left end at the point.
struct Box {
  qreal width = 0;
  qreal ascent = 0;
  qreal descent = 0;
  std::function<void(QPainter&, QPointF)> paint;
};

Box text(const QFont& font, const QString& s, const QColor& colour = Qt::black);
Box space(qreal width);
Box row(std::vector<Box> parts);
Box subscript(Box base, Box script, qreal drop);
Box superscript(Box base, Box script, qreal rise);
// axis: height of the bar's middle above the baseline; keep it integral so the bar stays crisp.
Box fraction(Box num, Box den, int axis, int rule, int gap);
Box parenthesised(Box inner, qreal stroke, qreal pad);

// Antialiased drawing on a transparent layer, with the bounds of what it covered.
// The drawing is kept so a sharper target gets it drawn afresh at its own pixel ratio.
struct Ink {
  QImage layer;
  QRect bounds;
  std::function<void(QPainter&)> draw;
};

// The drawing must hold what it paints by value: it outlives the call.
Ink renderInk(QSize size, std::function<void(QPainter&)> draw);
Ink renderBox(const Box& box);
// Draws the layer so that its ink's top-left, as found at 1x, lands on the point
// (logical pixels of the target).
void stamp(QImage& target, const Ink& ink, QPoint inkTopLeft);
QPoint centredIn(const QRect& box, const QRect& ink);

}  // namespace kvg::art
