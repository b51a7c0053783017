#include "window/picture_label.h"

#include <QPixmap>
#include <QScreen>
#include <QWindow>

#include "window/raw_picture.h"

namespace kvg {

int PictureFileForRatio(qreal ratio) { return ratio > 1.5 ? 1 : 0; }

PictureLabel::PictureLabel(const QString& file1x, const QString& file2x, QWidget* parent)
    : QLabel(parent), files_{file1x, file2x} {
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
  const qreal ratio = devicePixelRatio();
  const int wanted = PictureFileForRatio(ratio);
  if (wanted != loaded_) {
    QImage image = ReadRawPicture(files_[wanted]);
    if (image.isNull()) return;
    size_ = image.size() / (wanted + 1);
    // One image in an icon: it is scaled and given its ratio as when both were in.
    shown_ = QIcon(QPixmap::fromImage(std::move(image)));
    loaded_ = wanted;
  }
  const QPixmap sharpest = shown_.pixmap(size_, ratio);
  if (pixmap().cacheKey() != sharpest.cacheKey()) setPixmap(sharpest);
}

}  // namespace kvg
