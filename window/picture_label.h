// A picture shown at its natural size from a 1x and a 2x file, so it stays
// sharp on a high-density screen instead of being blown up from 1x pixels.
#pragma once

#include <QImage>
#include <QLabel>
#include <QPixmap>
#include <QPointer>

class QWindow;

namespace kvg {

// Which file a screen of this pixel ratio takes, 0 for 1x and 1 for 2x. Any
// ratio above 1 takes the 2x file: at 125 % or 150 % the 1x pixels blown up
// blur every edge, the 2x ones brought down keep them.
int PictureFileForRatio(qreal ratio);

// The picture to show at `ratio`, from `file`, the picture drawn at
// `fileRatio` (1 or 2): the file's own pixels where they fit the screen's,
// else the file scaled to the screen's pixels with smooth filtering.
QPixmap PictureForRatio(QImage file, int fileRatio, qreal ratio);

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
  qreal shownRatio_ = 0;  // the ratio the shown pixmap was made for
  QPointer<QWindow> watched_;
};

}  // namespace kvg
