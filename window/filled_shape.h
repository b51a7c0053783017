// The capacity bar: a rounded rectangle filled solid, with no outline and
// nothing painted around it. Its left edge stays put as its width changes.
#pragma once

#include <QColor>
#include <QString>
#include <QWidget>

#include "form/layout.h"
#include "window/twips.h"

namespace kvg {

class FilledShape : public QWidget {
  Q_OBJECT

 public:
  FilledShape(const form::Rect& rect, QWidget* parent);

  // Width in twips, unclamped; zero or less draws nothing.
  void SetWidth(float twips);
  float Width() const { return width_; }

  // What the bar stands for once a command has sized a battery: the share of
  // the register, its value as read out ("57.4 %") and its sentence.
  void Describe(double sharePercent, const QString& value, const QString& sentence);
  bool Measured() const { return measured_; }
  // How much of the register the bar stands for, 0 to 100.
  double SharePercent() const;
  QString ValueText() const { return value_; }

  static QColor FillColour() { return QColor(form::kBarColour[0], form::kBarColour[1], form::kBarColour[2]); }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  void applyWidth(float twips);

  float width_ = 0;
  double share_ = 0;
  QString value_;
  bool measured_ = false;  // the laid-out width is no result
};

}  // namespace kvg
