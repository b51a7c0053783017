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

// What is spoken for one noted control: the part of its text that is shown.
QString SpokenText(const QWidget* shown) {
  if (const auto* label = qobject_cast<const QLabel*>(shown)) {
    // A caption longer than its label is cut where the label cuts it.
    return QFontMetrics(label->font()).elidedText(label->text(), Qt::ElideRight, label->width());
  }
  return shown->accessibleDescription();
}

}  // namespace

Notice::Notice(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("Announcement"));
  setFocusPolicy(Qt::NoFocus);
  setAttribute(Qt::WA_TransparentForMouseEvents);
  setGeometry(0, 0, 0, 0);
  hide();
}

Announcer::Announcer(QWidget* client) : QObject(client), notice_(new Notice(client)) {}

void Announcer::Track(QLabel* label) {
  // A label with a name of its own sends no name change when its text is set.
  label->setAccessibleName(label->text());
  label->installEventFilter(this);
}

void Announcer::Begin() {
  noted_.clear();
  notice_->hide();
}

void Announcer::Note(std::initializer_list<QWidget*> shown) {
  for (QWidget* one : shown)
    if (!noted_.contains(one)) noted_ << one;
}

void Announcer::Announce() {
  QStringList spoken;
  for (const QPointer<QWidget>& shown : std::as_const(noted_)) {
    if (!shown) continue;
    if (auto* label = qobject_cast<QLabel*>(shown.data()); label && label->isVisible()) SyncName(label);
    if (shown->isVisible()) spoken << SpokenText(shown);
  }
  noted_.clear();
  if (spoken.isEmpty()) return;
  notice_->setAccessibleName(spoken.join(QStringLiteral(", ")));
  notice_->show();
}

bool Announcer::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::Show)
    if (auto* label = qobject_cast<QLabel*>(watched)) SyncName(label);
  return false;
}

}  // namespace kvg
