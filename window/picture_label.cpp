/*
 * Picks the 1x or 2x file for the label's current pixel ratio and shows it as a pixmap.
 * showSharpest does the work on construction, on each show and when the watched window changes
 * screen; it returns early while shownRatio_ still matches.
 */
#include "window/picture_label.h"

#include <QScreen>
#include <QWindow>

#include "window/raw_picture.h"

namespace kvg {

int PictureFileForRatio(qreal ratio) { return ratio > 1 ? 1 : 0; }

QPixmap PictureForRatio(QImage file, int fileRatio, qreal ratio) {
  const QSizeF logical = QSizeF(file.size()) / fileRatio;
  // A 200x100 file drawn at 2x is 100x50 logical: ratio 2 needs 200x100 and keeps its pixels,
  // ratio 1.5 needs 150x75 and scales.
  const QSize device(qRound(logical.width() * ratio), qRound(logical.height() * ratio));
  if (device == file.size()) {
    file.setDevicePixelRatio(fileRatio);
    return QPixmap::fromImage(std::move(file));
  }
  QImage scaled = file.scaled(device, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
  scaled.setDevicePixelRatio(ratio);
  return QPixmap::fromImage(std::move(scaled));
}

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
  if (ratio == shownRatio_) return;
  const int wanted = PictureFileForRatio(ratio);
  QImage file = ReadRawPicture(files_[wanted]);
  if (file.isNull()) return;
  setPixmap(PictureForRatio(std::move(file), wanted + 1, ratio));
  // Set only after a successful read, so a failed one is tried again on the next call.
  shownRatio_ = ratio;
}

}  // namespace kvg
