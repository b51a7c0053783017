// The capacity bar: a rounded rectangle filled solid, with no outline and
// nothing painted around it. Its left edge stays put as its width changes.
#pragma once

#include <QColor>
#include <QWidget>

#include "form/layout.h"
#include "window/twips.h"

namespace kvg {

class FilledShape : public QWidget {
  Q_OBJECT

 public:
  FilledShape(const form::Rect& rect, QWidget* parent);

  // Width in twips, unclamped; zero or less draws nothing. Once set, the bar
  // stands for a sized battery.
  void SetWidth(float twips);
  bool Measured() const { return measured_; }
  float Width() const { return width_; }

  // The width in twips that stands for the whole register.
  void SetSpan(float twips);
  // How much of the span the bar fills, 0 to 100.
  double SharePercent() const;

  static QColor FillColour() { return QColor(form::kBarColour[0], form::kBarColour[1], form::kBarColour[2]); }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  void applyWidth(float twips);
  void describeShare();

  float width_ = 0;
  float span_ = 0;
  bool measured_ = false;  // the laid-out width is no result
};

}  // namespace kvg
