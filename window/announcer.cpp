#include "window/announcer.h"

#include <QEvent>
#include <QFontMetrics>
#include <QLabel>
#include <string>
#include <vector>

#include "form/descriptions.h"

namespace kvg {
namespace {

void SyncName(QLabel* label) {
  if (label->accessibleName() != label->text()) label->setAccessibleName(label->text());
}

// What is spoken of one part: as much of its text as its control shows.
QString SpokenText(const Announcer::Part& part) {
  if (const auto* label = qobject_cast<const QLabel*>(part.shown)) {
    // A caption longer than its label is cut where the label cuts it.
    return QFontMetrics(label->font()).elidedText(part.text, Qt::ElideRight, label->width());
  }
  return part.text;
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

void Announcer::Begin() { notice_->hide(); }

void Announcer::Announce(const QList<Part>& parts) {
  std::vector<std::string> spoken;
  for (const Part& part : parts) {
    if (!part.shown || !part.shown->isVisible()) continue;
    if (auto* label = qobject_cast<QLabel*>(part.shown)) SyncName(label);
    spoken.push_back(SpokenText(part).toStdString());
  }
  if (spoken.empty()) return;
  notice_->setAccessibleName(QString::fromStdString(form::JoinSpoken(spoken)));
  notice_->show();
}

bool Announcer::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::Show)
    if (auto* label = qobject_cast<QLabel*>(watched)) SyncName(label);
  return false;
}

}  // namespace kvg
