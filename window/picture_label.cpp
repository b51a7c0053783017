#include "window/picture_label.h"

#include <QImageReader>
#include <QScreen>
#include <QWindow>

namespace kvg {

PictureLabel::PictureLabel(const QString& file1x, const QString& file2x, QWidget* parent)
    : QLabel(parent), size_(QImageReader(file1x).size()) {
  // No sizes given: each file is entered at its own, so 1x never stands in for 2x.
  files_.addFile(file1x);
  files_.addFile(file2x);
  showSharpest();
}

void PictureLabel::showEvent(QShowEvent* event) {
  QLabel::showEvent(event);
  // Qt 6.4 has no event for a new pixel ratio; moving to another screen is the one we hear of.
  QWindow* handle = window()->windowHandle();
  if (handle && handle != watched_) {
    if (watched_) disconnect(watched_, &QWindow::screenChanged, this, &PictureLabel::showSharpest);
    watched_ = handle;
    connect(handle, &QWindow::screenChanged, this, &PictureLabel::showSharpest);
  }
  showSharpest();
}

void PictureLabel::showSharpest() {
  const QPixmap sharpest = files_.pixmap(size_, devicePixelRatio());
  if (pixmap().cacheKey() != sharpest.cacheKey()) setPixmap(sharpest);
}

}  // namespace kvg
