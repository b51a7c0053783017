/*
 * Draws a line as its own child widget. The constructor turns the twip end points into a pixel
 * rectangle in the parent's coordinates, and painting shifts the painter back to those coordinates
 * and draws between the same points.
 */
#include "window/line_control.h"

#include <QPainter>
#include <algorithm>
#include <cmath>

#include "window/twips.h"

namespace kvg {
namespace {

// Room around the end points for the pen's half width and its round caps.
constexpr int kMargin = LineControl::kPenPixels / 2 + 1;

}  // namespace

LineControl::LineControl(float x1, float y1, float x2, float y2, QWidget* parent)
    : QWidget(parent), x1_(x1), y1_(y1), x2_(x2), y2_(y2) {
  setFocusPolicy(Qt::NoFocus);
  setAttribute(Qt::WA_TransparentForMouseEvents);
  // Rounding outward, down here and up for the right and bottom, keeps fractional end points
  // inside the widget, which clips what it paints.
  const int left = static_cast<int>(std::floor(Pixels(std::min(x1, x2)))) - kMargin;
  const int top = static_cast<int>(std::floor(Pixels(std::min(y1, y2)))) - kMargin;
  const int right = static_cast<int>(std::ceil(Pixels(std::max(x1, x2)))) + kMargin;
  const int bottom = static_cast<int>(std::ceil(Pixels(std::max(y1, y2)))) + kMargin;
  setGeometry(left, top, right - left + 1, bottom - top + 1);
}

void LineControl::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setPen(QPen(palette().color(QPalette::WindowText), kPenPixels, Qt::SolidLine, Qt::RoundCap));
  painter.translate(-x(), -y());
  painter.drawLine(QPointF(Pixels(x1_), Pixels(y1_)), QPointF(Pixels(x2_), Pixels(y2_)));
}

}  // namespace kvg
