/*
 * Typesets small formulas from nested boxes and turns drawings into layers with exactly measured
 * ink. A box has a width, an extent above and below its baseline, and a paint function that
 * receives the left end of that baseline; composite boxes compute their extents from their
 * children and call the children's paint functions at shifted points. The finished drawing is
 * painted on a transparent layer, scanned for touched pixels, and later placed by those bounds.
 * The drawing function travels with the layer, so it can be run again at a higher resolution.
 * Since y grows downwards, an ascent is a negative y turned positive.
 */
#include "typeset.h"

#include <QFontInfo>
#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace kvg::art {

QFont requireFont(const QString& family, int pixelSize, bool bold, bool italic) {
  QFont font(family);
  font.setPixelSize(pixelSize);
  font.setBold(bold);
  font.setItalic(italic);
  // Qt silently substitutes a font it can't match, so ask what was really chosen. The pixel size
  // isn't compared.
  const QFontInfo info(font);
  if (info.family() != family || info.bold() != bold || info.italic() != italic) {
    throw std::runtime_error(QStringLiteral("wanted %1%2%3, got %4%5%6")
                                 .arg(family, bold ? QStringLiteral(" bold") : QString(),
                                      italic ? QStringLiteral(" italic") : QString(), info.family(),
                                      info.bold() ? QStringLiteral(" bold") : QString(),
                                      info.italic() ? QStringLiteral(" italic") : QString())
                                 .toStdString());
  }
  return font;
}

Box text(const QFont& font, const QString& s, const QColor& colour) {
  const QFontMetricsF fm(font);
  for (const QChar c : s) {
    if (!fm.inFont(c))
      throw std::runtime_error(QStringLiteral("%1 has no glyph for U+%2")
                                   .arg(font.family())
                                   .arg(c.unicode(), 4, 16, QLatin1Char('0'))
                                   .toStdString());
  }
  // Ink extents, not line metrics, so fractions get even visual gaps.
  const QRectF tight = fm.tightBoundingRect(s);
  Box b;
  b.width = fm.horizontalAdvance(s);
  // A negative right bearing means ink beyond the advance: advance 10 and bearing -1.5 give a
  // width of 11.5. The check for empty keeps back() off a string without characters.
  if (!s.isEmpty()) b.width += std::max<qreal>(0, -fm.rightBearing(s.back()));  // italic overhang
  b.ascent = std::max<qreal>(0, -tight.top());
  // A glyph floating above the baseline, such as a centred dot, has a negative bottom, and this
  // clamps its descent to 0.
  b.descent = std::max<qreal>(0, tight.bottom());
  b.paint = [font, s, colour](QPainter& p, QPointF at) {
    p.setFont(font);
    p.setPen(colour);
    p.drawText(at, s);
  };
  return b;
}

Box space(qreal width) {
  Box b;
  b.width = width;
  // row calls paint on each of its parts, so even a gap needs a function to call.
  b.paint = [](QPainter&, QPointF) {};
  return b;
}

Box row(std::vector<Box> parts) {
  Box b;
  for (const Box& part : parts) {
    b.width += part.width;
    b.ascent = std::max(b.ascent, part.ascent);
    b.descent = std::max(b.descent, part.descent);
  }
  // The parts are moved only after the loop above has measured them. The point is passed by value,
  // so advancing it along the row doesn't affect the caller.
  b.paint = [parts = std::move(parts)](QPainter& p, QPointF at) {
    for (const Box& part : parts) {
      part.paint(p, at);
      at.rx() += part.width;
    }
  };
  return b;
}

Box subscript(Box base, Box script, qreal drop) {
  Box b;
  b.width = base.width + script.width;
  // Lowering the script trades ascent for descent: a script of 10 above and 2 below, dropped by 5,
  // reaches 5 above and 7 below.
  b.ascent = std::max(base.ascent, script.ascent - drop);
  b.descent = std::max(base.descent, script.descent + drop);
  b.paint = [base = std::move(base), script = std::move(script), drop](QPainter& p, QPointF at) {
    base.paint(p, at);
    script.paint(p, at + QPointF(base.width, drop));
  };
  return b;
}

Box superscript(Box base, Box script, qreal rise) {
  Box b;
  b.width = base.width + script.width;
  b.ascent = std::max(base.ascent, script.ascent + rise);
  // Raising the script lifts its descent too, so it counts only where it hangs lower than the
  // base.
  b.descent = std::max(base.descent, script.descent - rise);
  b.paint = [base = std::move(base), script = std::move(script), rise](QPainter& p, QPointF at) {
    base.paint(p, at);
    script.paint(p, at + QPointF(base.width, -rise));
  };
  return b;
}

// The bar sits axis pixels above the baseline, and both parts are placed outwards from it. With
// axis 6, rule 1 and gap 3 the bar's top is at -6, the numerator's ink ends at -9 and the
// denominator's begins at -2.
Box fraction(Box num, Box den, int axis, int rule, int gap) {
  const int barTop = -axis - rule / 2;
  const qreal overhang = rule + 1.0;
  const qreal inner = std::max(num.width, den.width);
  Box b;
  b.width = inner + 2 * overhang;
  const qreal numBaseline = barTop - gap - num.descent;
  const qreal denBaseline = barTop + rule + gap + den.ascent;
  b.ascent = -numBaseline + num.ascent;
  b.descent = denBaseline + den.descent;
  const int barWidth = qRound(b.width);
  b.paint = [=](QPainter& p, QPointF at) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing, false);
    // Rounded to whole pixels with smoothing off, so the bar doesn't blur across two rows when the
    // baseline is fractional.
    p.fillRect(QRect(qRound(at.x()), qRound(at.y()) + barTop, barWidth, rule), Qt::black);
    p.restore();
    num.paint(p, at + QPointF(overhang + (inner - num.width) / 2, numBaseline));
    den.paint(p, at + QPointF(overhang + (inner - den.width) / 2, denBaseline));
  };
  return b;
}

Box parenthesised(Box inner, qreal stroke, qreal pad) {
  const qreal top = -inner.ascent - pad;
  const qreal bottom = inner.descent + pad;
  // The width follows the height, 7.2 for 40, but never drops below 3.
  const qreal w = std::max<qreal>(3, (bottom - top) * 0.18);
  const qreal gap = stroke;
  // Crescent between two quadratics: thin ends, full stroke at mid-height.
  auto crescent = [=](qreal tipX, qreal bulgeX, qreal dir) {
    const qreal mid = (top + bottom) / 2;
    // A quadratic with both ends at tipX passes halfway between tipX and its control point at
    // mid-height, so the control lies twice as far out. Tip 10 and bulge 1 need control -8, as (10
    // - 8) / 2 = 1.
    const qreal outerCtrl = 2 * bulgeX - tipX;
    const qreal innerCtrl = 2 * (bulgeX + dir * stroke) - tipX;
    QPainterPath path;
    path.moveTo(tipX, top);
    path.quadTo(outerCtrl, mid, tipX, bottom);
    path.quadTo(innerCtrl, mid, tipX, top);
    return path;
  };
  const QPainterPath left = crescent(w, 0.1 * w, +1);
  const qreal rightStart = w + gap + inner.width + gap;
  const QPainterPath right = crescent(rightStart, rightStart + 0.9 * w, -1);
  Box b;
  b.width = rightStart + w;
  b.ascent = -top;
  b.descent = bottom;
  b.paint = [=](QPainter& p, QPointF at) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing, true);
    // Undone by restore before the inner box is painted, because that receives its full position
    // itself.
    p.translate(at);
    p.fillPath(left, Qt::black);
    p.fillPath(right, Qt::black);
    p.restore();
    inner.paint(p, at + QPointF(w + gap, 0));
  };
  return b;
}

namespace {

// size is in logical pixels: 100 by 50 at ratio 2 allocates 200 by 100, while draw goes on using
// the same coordinates.
QImage paintLayer(QSize size, qreal pixelRatio, const std::function<void(QPainter&)>& draw) {
  QImage layer(size * pixelRatio, QImage::Format_ARGB32_Premultiplied);
  layer.setDevicePixelRatio(pixelRatio);
  layer.fill(Qt::transparent);
  {
    QPainter p(&layer);
    p.setRenderHint(QPainter::TextAntialiasing, true);
    draw(p);
  }
  return layer;
}

}  // namespace

Ink renderInk(QSize size, std::function<void(QPainter&)> draw) {
  Ink ink;
  ink.layer = paintLayer(size, 1, draw);
  ink.draw = std::move(draw);
  // Starts with an inverted rectangle that the first inked pixel sets right; right still at -1
  // after the scan means nothing was drawn.
  int left = size.width(), top = size.height(), right = -1, bottom = -1;
  for (int y = 0; y < size.height(); ++y) {
    const auto* line = reinterpret_cast<const QRgb*>(ink.layer.constScanLine(y));
    for (int x = 0; x < size.width(); ++x) {
      if (qAlpha(line[x]) == 0) continue;
      left = std::min(left, x);
      right = std::max(right, x);
      top = std::min(top, y);
      bottom = std::max(bottom, y);
    }
  }
  if (right < 0) throw std::runtime_error("nothing was drawn");
  // Ink on the outermost row or column may have been cut off there, so a drawing must leave at
  // least one clear pixel all round.
  if (left == 0 || top == 0 || right == size.width() - 1 || bottom == size.height() - 1)
    throw std::runtime_error("drawing ran off its layer");
  ink.bounds = QRect(QPoint(left, top), QPoint(right, bottom));
  return ink;
}

Ink renderBox(const Box& box) {
  const int margin = 16;
  const QSize size(int(std::ceil(box.width)) + 2 * margin, int(std::ceil(box.ascent + box.descent)) + 2 * margin);
  // A whole-pixel baseline, as at 16 + 21 for an ascent of 20.3, and a margin that absorbs ink
  // slightly outside the box's extents.
  const QPointF origin(margin, margin + std::ceil(box.ascent));
  return renderInk(size, [box, origin](QPainter& p) { box.paint(p, origin); });
}

void stamp(QImage& target, const Ink& ink, QPoint inkTopLeft) {
  const qreal ratio = target.devicePixelRatio();
  // Callers say where the ink goes, not the layer: ink starting at (18, 20) and wanted at (100,
  // 50) puts the layer at (82, 30).
  const QPoint layerAt = inkTopLeft - ink.bounds.topLeft();
  QPainter p(&target);
  // Other ratios run the drawing again instead of enlarging the layer, which keeps text sharp.
  if (ratio == 1)
    p.drawImage(layerAt, ink.layer);
  else
    p.drawImage(layerAt, paintLayer(ink.layer.size(), ratio, ink.draw));
}

// Gives the ink's top left corner, as stamp expects. Odd slack goes to the right and bottom: ink
// 40 high in a box of 59 gets 9 above and 10 below.
QPoint centredIn(const QRect& box, const QRect& ink) {
  return {box.left() + (box.width() - ink.width()) / 2, box.top() + (box.height() - ink.height()) / 2};
}

}  // namespace kvg::art
