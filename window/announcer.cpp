#include "window/announcer.h"

#include <QEvent>
#include <QFontMetrics>
#include <QLabel>
#include <QStringList>

namespace kvg {
namespace {

void SyncName(QLabel* label) {
  if (label->accessibleName() != label->text()) label->setAccessibleName(label->text());
}

}  // namespace

void Announcer::Track(QLabel* label) {
  // A label with a name of its own sends no name change when its text is set.
  label->setAccessibleName(label->text());
  label->installEventFilter(this);
}

void Announcer::Speaker(QWidget* button) { button->installEventFilter(this); }

void Announcer::Note(QWidget* shown) {
  if (!noted_.contains(shown)) noted_ << shown;
}

QString Announcer::SpokenText(const QWidget* shown) {
  if (const auto* label = qobject_cast<const QLabel*>(shown)) {
    // A caption longer than its label is cut where the label cuts it.
    return QFontMetrics(label->font()).elidedText(label->text(), Qt::ElideRight, label->width());
  }
  return shown->accessibleDescription();
}

void Announcer::Announce(QWidget* button) {
  QStringList spoken;
  for (const QPointer<QWidget>& shown : std::as_const(noted_)) {
    if (!shown) continue;
    if (auto* label = qobject_cast<QLabel*>(shown.data()); label && label->isVisible()) SyncName(label);
    if (shown->isVisible()) spoken << SpokenText(shown);
  }
  noted_.clear();
  // Cleared first, so that the same figures as last time are spoken again.
  button->setAccessibleDescription(QString());
  if (!spoken.isEmpty()) button->setAccessibleDescription(spoken.join(QStringLiteral(", ")));
}

bool Announcer::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::Show) {
    if (auto* label = qobject_cast<QLabel*>(watched)) SyncName(label);
  } else if (event->type() == QEvent::FocusOut) {
    if (auto* button = qobject_cast<QWidget*>(watched); button && !qobject_cast<QLabel*>(watched))
      button->setAccessibleDescription(QString());
  }
  return false;
}

}  // namespace kvg
