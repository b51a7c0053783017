// For the window tests: whether a control's caption is drawn whole.
#pragma once

#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QStyleOptionButton>

namespace kvg {

// The rectangle inside which a control's caption is drawn.
inline QRect CaptionRect(const QWidget* control) {
  if (const auto* button = qobject_cast<const QPushButton*>(control)) {
    QStyleOptionButton option;
    option.initFrom(button);
    option.text = button->text();
    return button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button);
  }
  return control->contentsRect();
}

inline Qt::Alignment CaptionAlignment(const QWidget* control) {
  if (const auto* label = qobject_cast<const QLabel*>(control)) return label->alignment();
  return Qt::AlignCenter;
}

// Draws the text as the control does, but unclipped, and says whether all of
// its ink falls inside `within` (the control's coordinates; by default the
// caption's rectangle).
inline bool InkStaysInside(const QWidget* control, const QString& text, QRect within = {}) {
  const QRect inside = CaptionRect(control);
  if (within.isNull()) within = inside;
  constexpr int kPad = 40;
  const QPoint onSheet = QPoint(kPad, kPad) - inside.topLeft();
  QImage sheet(inside.size() + QSize(2 * kPad, 2 * kPad), QImage::Format_RGB32);
  sheet.fill(Qt::white);
  {
    QPainter painter(&sheet);
    painter.setFont(control->font());
    painter.setPen(Qt::black);
    painter.drawText(inside.translated(onSheet), int(CaptionAlignment(control)) | Qt::TextDontClip, text);
  }
  const QRect allowed = within.translated(onSheet);
  for (int y = 0; y < sheet.height(); ++y)
    for (int x = 0; x < sheet.width(); ++x)
      if (sheet.pixel(x, y) != qRgb(255, 255, 255) && !allowed.contains(x, y)) return false;
  return true;
}

}  // namespace kvg
