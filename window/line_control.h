// A straight line between two end points given in twips, drawn 3 pixels
// wide in the window's foreground colour; shown or hidden like any control.
#pragma once

#include <QWidget>

namespace kvg {

class LineControl : public QWidget {
  Q_OBJECT

 public:
  LineControl(float x1, float y1, float x2, float y2, QWidget* parent);

  // End points in twips, exactly as laid out.
  float X1() const { return x1_; }
  float Y1() const { return y1_; }
  float X2() const { return x2_; }
  float Y2() const { return y2_; }

  static constexpr int kPenPixels = 3;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  float x1_;
  float y1_;
  float x2_;
  float y2_;
};

}  // namespace kvg
