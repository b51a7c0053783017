// What a screen reader says after a command: the captions the command wrote,
// once each and in the order written, spoken as the description of the
// button that ran it. Screen readers pass over a label's name changes, but
// read a new description of the focused control out at once.
#pragma once

#include <QList>
#include <QObject>
#include <QPointer>

class QLabel;
class QWidget;

namespace kvg {

class Announcer : public QObject {
  Q_OBJECT

 public:
  explicit Announcer(QObject* parent) : QObject(parent) {}

  // A label that commands write. Its accessible name follows its caption once
  // per command instead of at every write, and not while it is hidden.
  void Track(QLabel* label);
  // Clears what the button last announced when the focus leaves it.
  void Speaker(QWidget* button);

  // A caption just written, or the bar just sized (its description is read).
  void Note(QWidget* shown);
  // Says what was noted since the last announcement; nothing if nothing was.
  void Announce(QWidget* button);

  // What is spoken for one noted control: the part of its text that is shown.
  static QString SpokenText(const QWidget* shown);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QList<QPointer<QWidget>> noted_;
};

// Announces on the button when the scope ends, however the command returns.
class AnnounceOnReturn {
 public:
  AnnounceOnReturn(Announcer& announcer, QWidget* button) : announcer_(announcer), button_(button) {}
  ~AnnounceOnReturn() { announcer_.Announce(button_); }
  AnnounceOnReturn(const AnnounceOnReturn&) = delete;
  AnnounceOnReturn& operator=(const AnnounceOnReturn&) = delete;

 private:
  Announcer& announcer_;
  QWidget* button_;
};

}  // namespace kvg
