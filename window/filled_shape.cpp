/*
 * Keeps the bar's width as an unclamped float in twips and derives two things from it: the
 * widget's whole-pixel size and the fractional rectangle painted inside. The constructor and
 * SetWidth share one path for this, while Describe separately stores the measured share and its
 * texts.
 */
#include "window/filled_shape.h"

#include <QPainter>
#include <algorithm>
#include <cmath>

#include "window/accessibility.h"

namespace kvg {

FilledShape::FilledShape(const form::Rect& rect, QWidget* parent) : QWidget(parent) {
  setFocusPolicy(Qt::NoFocus);
  setAttribute(Qt::WA_TransparentForMouseEvents);
  // Kept as the face colour, never filled: the bar shows no box around it.
  setBackgroundRole(QPalette::Button);
  setGeometry(Pixels(rect));
  applyWidth(static_cast<float>(rect.width));
  setAccessibleDescription(NoBatterySizedYet());
}

void FilledShape::SetWidth(float twips) { applyWidth(twips); }

void FilledShape::Describe(double sharePercent, const QString& value, const QString& sentence) {
  measured_ = true;
  share_ = sharePercent;
  value_ = value;
  if (sentence != accessibleDescription()) setAccessibleDescription(sentence);
}

void FilledShape::applyWidth(float twips) {
  width_ = twips;
  const double pixels = Pixels(static_cast<double>(twips));
  // NaN and negative widths collapse to nothing; huge ones stop at Qt's limit.
  const double kept = pixels > 0 ? std::min(pixels, double{QWIDGETSIZE_MAX}) : 0.0;
  // Rounded up so the fractional bar fits: 10.3 pixels gives an 11 pixel widget.
  resize(static_cast<int>(std::ceil(kept)), height());
  // Going from 10.3 to 10.6 pixels leaves the size at 11, where resize alone repaints nothing.
  update();
}

// NaN fails the comparison and reads as 0; 130 reads as 100.
double FilledShape::SharePercent() const { return share_ > 0 ? std::min(100.0, share_) : 0.0; }

void FilledShape::paintEvent(QPaintEvent*) {
  const double pixels = Pixels(static_cast<double>(width_));
  // Negated so that NaN returns too.
  if (!(pixels > 0)) return;
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(Qt::NoPen);
  painter.setBrush(FillColour());
  const QRectF bar(0, 0, std::min(pixels, double(width())), height());
  const double radius = std::min(bar.width(), bar.height()) / form::kBarCornerDivisor;
  painter.drawRoundedRect(bar, radius, radius);
}

}  // namespace kvg
