// What the black-box window tests share: the window under test, its controls
// found by name, the arrows' lines and the message boxes, recorded instead
// of shown.
#pragma once

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QList>
#include <QPushButton>
#include <QWidget>
#include <QtTest>
#include <array>
#include <memory>

#include "sizing/chip.h"
#include "window/form1.h"
#include "window/message_box.h"

namespace kvg {

template <typename T = QWidget>
T* Control(const QWidget* window, const QString& name) {
  T* found = window->findChild<T*>(name);
  if (!found) qFatal("no control named %s of that kind", qPrintable(name));
  return found;
}

// The control arrays of each marker arrow: its shaft, the right and the left
// stroke of its head.
inline constexpr std::array<const char*, 3> kArrowLines = {"Line2", "Line3", "Line4"};

// A member's name: "Line2_4" is Line2(4).
inline QString Member(const char* array, int index) {
  return QStringLiteral("%1_%2").arg(QLatin1String(array)).arg(index);
}

// The marker slots whose three lines are all shown; a half-shown trio is a
// fault of its own and stops the test.
inline QList<int> ShownSlots(const QWidget* window) {
  QList<int> trios;
  for (int slot = 0; slot < chip::kMarkerSlots; ++slot) {
    int lines = 0;
    for (const char* array : kArrowLines) lines += Control(window, Member(array, slot))->isHidden() ? 0 : 1;
    if (lines % 3 != 0) qFatal("slot %d is half shown", slot);
    if (lines == 3) trios << slot;
  }
  return trios;
}

// Inputs whose ideal sizing points the arrow at each marker slot in turn.
struct SlotInputs {
  const char* current;
  const char* capacity;
};
inline constexpr std::array<SlotInputs, chip::kMarkerSlots> kInputsForSlot = {{
    {"1000", "40"}, {"2000", "100"}, {"1000", "100"}, {"50", "10"}, {"200", "100"},
    {"100", "100"}, {"300", "500"},  {"100", "550"},  {"100", "1000"},
}};

// The second column is hidden and disabled as laid out; tests that run its
// command open it up.
inline void OpenSecondColumn(const QWidget* window) {
  for (const char* name : {"SnsRtxt", "PreSclrComb", "Calc2Btn", "MaxIlbl"}) {
    QWidget* control = Control(window, QString::fromLatin1(name));
    control->setVisible(true);
    control->setEnabled(true);
  }
}

// Shows the window and makes it the active one, so keys reach it.
inline bool ShowActive(QWidget* window) {
  window->show();
  QApplication::setActiveWindow(window);
  return QTest::qWaitForWindowActive(window);
}

// The base of a window test: a fresh window, and every message box it asks
// for recorded in `boxes` and answered at once.
class FormFixture : public QObject {
 protected:
  std::unique_ptr<Form1> form;
  QList<MessageBoxRequest> boxes;

  void openForm() {
    boxes.clear();
    SetMessageBoxHook([this](QWidget*, const MessageBoxRequest& request) { boxes << request; });
    form = std::make_unique<Form1>();
  }
  // The same, shown and drawn on the screen.
  bool showForm() {
    openForm();
    form->show();
    return QTest::qWaitForWindowExposed(form.get());
  }
  void closeForm() {
    form.reset();
    SetMessageBoxHook({});
  }

  template <typename T = QWidget>
  T* control(const QString& name) const {
    return Control<T>(form.get(), name);
  }
  // What a label, a box or the list shows.
  QString textOf(const QString& name) const {
    QWidget* shown = control(name);
    if (auto* label = qobject_cast<QLabel*>(shown)) return label->text();
    if (auto* box = qobject_cast<QLineEdit*>(shown)) return box->text();
    if (auto* list = qobject_cast<QComboBox*>(shown)) return list->currentText();
    qFatal("%s has no text", qPrintable(name));
  }
  QList<int> shownSlots() const { return ShownSlots(form.get()); }

  // Types into a box as a user does, over what it held.
  void type(const QString& box, const QString& text) {
    auto* edit = control<QLineEdit>(box);
    edit->clear();
    QTest::keyClicks(edit, text);
    QCOMPARE(edit->text(), text);
  }
  void calculate(const QString& current, const QString& capacity) {
    type(QStringLiteral("ImaxTxt"), current);
    type(QStringLiteral("BattCapTxt"), capacity);
    QTest::mouseClick(control<QPushButton>(QStringLiteral("Calc1Btn")), Qt::LeftButton);
  }
  void calculateForSlot(int slot) {
    const SlotInputs& inputs = kInputsForSlot.at(static_cast<std::size_t>(slot));
    calculate(QString::fromLatin1(inputs.current), QString::fromLatin1(inputs.capacity));
  }
};

}  // namespace kvg
