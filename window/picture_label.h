// A picture shown at its natural size from a 1x and a 2x file, so it stays
// sharp on a high-density screen instead of being blown up from 1x pixels.
#pragma once

#include <QIcon>
#include <QLabel>
#include <QPointer>

class QWindow;

namespace kvg {

// Which file a screen of this pixel ratio takes, 0 for 1x and 1 for 2x: the
// one a QIcon holding both would draw from (Qt 6.4 moves to 2x above 1.5).
int PictureFileForRatio(qreal ratio);

class PictureLabel : public QLabel {
  Q_OBJECT

 public:
  // Both files hold raw pictures (raw_picture.h); the 1x file's size is the
  // picture's size in logical pixels. Only the file the screen needs is read.
  PictureLabel(const QString& file1x, const QString& file2x, QWidget* parent);

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  void showSharpest();

  QString files_[2];
  int loaded_ = -1;  // which of files_ shown_ holds
  QIcon shown_;
  QSize size_;
  QPointer<QWindow> watched_;
};

}  // namespace kvg
