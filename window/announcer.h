// What a screen reader says after a command: the captions the command wrote,
// once each and in the order written. Screen readers pass over a label's
// name changes; a notification that appears is read out at once.
#pragma once

#include <QList>
#include <QPointer>
#include <QWidget>
#include <initializer_list>

class QLabel;

namespace kvg {

// An empty spot in the window, shown with the figures as its name; it draws nothing.
class Notice : public QWidget {
  Q_OBJECT

 public:
  explicit Notice(QWidget* parent);
};

class Announcer : public QObject {
  Q_OBJECT

 public:
  // The notice goes into `client`, hidden until the first announcement.
  explicit Announcer(QWidget* client);

  // A label that commands write. Its accessible name follows its caption once
  // per command instead of at every write, and not while it is hidden.
  void Track(QLabel* label);

  // A command begins: the last announcement is withdrawn.
  void Begin();
  // Captions just written, or the bar just sized (its description is read).
  void Note(std::initializer_list<QWidget*> shown);
  // Says what was noted since Begin; nothing if nothing was.
  void Announce();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  Notice* notice_;
  QList<QPointer<QWidget>> noted_;
};

// Begins on construction and announces when the scope ends, however the command returns.
class AnnounceOnReturn {
 public:
  explicit AnnounceOnReturn(Announcer& announcer) : announcer_(announcer) { announcer_.Begin(); }
  ~AnnounceOnReturn() { announcer_.Announce(); }
  AnnounceOnReturn(const AnnounceOnReturn&) = delete;
  AnnounceOnReturn& operator=(const AnnounceOnReturn&) = delete;

 private:
  Announcer& announcer_;
};

}  // namespace kvg
