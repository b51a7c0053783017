// What a screen reader says after a command: the parts the command's record
// names, as their controls show them. Screen readers pass over a label's
// name changes; a notification that appears is read out at once.
#pragma once

#include <QList>
#include <QString>
#include <QWidget>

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

  // One spoken part: a caption as its label shows it, or the bar's sentence.
  struct Part {
    QWidget* shown;
    QString text;
  };

  // A command begins: the last announcement is withdrawn.
  void Begin();
  // Says the parts whose controls are visible; nothing if none is.
  void Announce(const QList<Part>& parts);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  Notice* notice_;
};

}  // namespace kvg
