// The window as it opens, and how the keyboard and the menu bar reach it.
#include <QAction>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QTimer>
#include <QtTest>
#include <memory>

#include "window/filled_shape.h"
#include "window/form1.h"
#include "window/message_box.h"
#include "window/tests/window_fixture.h"

namespace kvg {

// Checks a freshly opened window through its widgets and through simulated keys and clicks. init
// opens the form and cleanup closes it around each test and each data row, so what one run types
// or clicks is gone before the next. A slot ending in _data fills a table, and its partner reads
// one row per run with QFETCH. The keyboard tests first make the window active, because the
// application has no focus widget while none of its windows is active. The closing test runs the
// event loop itself to see the program end.
class Form1Test : public FormFixture {
  Q_OBJECT

 private slots:
  // The menu items open boxes; the fixture answers them at once so no modal loop waits.
  void init() { openForm(); }
  // QTest calls this even when a check has failed and left the test early, so no test needs
  // closing code of its own.
  void cleanup() { closeForm(); }

  void listReads128AfterTheLoadStep();
  void onlyTheSlotZeroArrowIsShown();
  // QTest pairs a slot with the one of the same name plus _data, so the two must be renamed
  // together.
  void captionsStartAsLaidOut_data();
  void captionsStartAsLaidOut();
  void boxesStartEmptyAndTheBarAtItsLaidOutWidth();
  void hiddenControlsStayHiddenAndDisabled_data();
  void hiddenControlsStayHiddenAndDisabled();
  void windowIsFixedWithACloseButtonOnly();
  void tabCyclesTheShownInputsAndButton();
  void enterOrEscapePressesNoButton_data();
  void enterOrEscapePressesNoButton();
  void menuItemsRunAtOnce_data();
  void menuItemsRunAtOnce();
  void menuBarHoldsExactlyTheThreeItems();
  void closingEndsTheProgramWithoutAsking();
};

void Form1Test::listReads128AfterTheLoadStep() {
  auto* list = control<QComboBox>(QStringLiteral("PreSclrComb"));
  QCOMPARE(list->currentText(), QStringLiteral("128"));
  // The entries are powers of two counted from 2^0, so index 7 is 2^7 = 128.
  QCOMPARE(list->currentIndex(), 7);
  QVERIFY(!list->isEditable());
  QStringList items;
  for (int i = 0; i < list->count(); ++i) {
    items << list->itemText(i);
    // An entry added without user data would return an invalid QVariant, which does not equal
    // QVariant(0).
    QCOMPARE(list->itemData(i), QVariant(0));
  }
  QCOMPARE(items, QStringList({"1", "2", "4", "8", "16", "32", "64", "128"}));
}

void Form1Test::onlyTheSlotZeroArrowIsShown() {
  form->show();
  QStringList shown;
  for (int slot = 0; slot < chip::kMarkerSlots; ++slot)
    for (const char* array : kArrowLines) {
      // isVisibleTo looks at the hidden flags between the line and the form. Slots are the outer
      // loop, so the names come out slot by slot, and a shown part of a later slot would follow
      // the three of slot 0.
      if (control(Member(array, slot))->isVisibleTo(form.get())) shown << Member(array, slot);
    }
  QCOMPARE(shown, QStringList({"Line2_0", "Line3_0", "Line4_0"}));
}

// Captions are compared whole, so blanks count. The captions that end in a blank would run into a
// figure put after them if it were lost.
void Form1Test::captionsStartAsLaidOut_data() {
  QTest::addColumn<QString>("name");
  QTest::addColumn<QString>("caption");
  QTest::newRow("resistor prefix") << "SnsRCalcLbl" << "Sense Resistor (mOhm): ";
  QTest::newRow("prescaler prefix") << "PreSclrCalcLbl" << "Pre-Scaler M: ";
  QTest::newRow("charge LSB prefix") << "ChrgLSBlbl" << "Charge LSB (uAh): ";
  QTest::newRow("ACR prefix") << "ACRLbl" << "Actual Full Scale ACR (mAh): ";
  QTest::newRow("capacity caption, no blank") << "BattCapLbl" << "Battery Capacity (mAh):";
  QTest::newRow("hidden ideal prescaler") << "PreSclrLbl" << "Ideal Pre-Scaler M: ";
  QTest::newRow("two blanks inside") << "Label4" << "Sense Resistor  (mOhm): ";
  QTest::newRow("hidden current") << "MaxIlbl" << "Maximum Current (mA):";
}

void Form1Test::captionsStartAsLaidOut() {
  QFETCH(QString, name);
  QFETCH(QString, caption);
  QCOMPARE(control<QLabel>(name)->text(), caption);
}

void Form1Test::boxesStartEmptyAndTheBarAtItsLaidOutWidth() {
  for (const char* name : {"ImaxTxt", "BattCapTxt", "SnsRtxt"})
    QCOMPARE(control<QLineEdit>(QString::fromLatin1(name))->text(), QString());
  QVERIFY(control<QLineEdit>(QStringLiteral("SnsRtxt"))->isReadOnly());
  // The width is in twips, 15 to a pixel: 9975 / 15 = 665 pixels.
  QCOMPARE(control<FilledShape>(QStringLiteral("BattCapBarShape"))->Width(), 9975.0f);
}

void Form1Test::hiddenControlsStayHiddenAndDisabled_data() {
  QTest::addColumn<QString>("name");
  for (const char* name :
       {"PreSclrLbl", "Label4", "SnsRtxt", "SnsRLbl", "Label3", "PreSclrComb", "Calc2Btn", "MaxIlbl", "Frame1"})
    QTest::newRow(name) << QString::fromLatin1(name);
}

void Form1Test::hiddenControlsStayHiddenAndDisabled() {
  QFETCH(QString, name);
  // Without this, isVisible would be false for all controls and the last check on Label9 would
  // prove nothing.
  form->show();
  QWidget* hidden = control(name);
  QVERIFY(!hidden->isVisibleTo(form.get()));
  QVERIFY(!hidden->isEnabled());
  // The frame's labels are not hidden themselves, only never seen.
  if (name == QLatin1String("Frame1")) {
    auto* formula = control<QLabel>(QStringLiteral("Label9"));
    QVERIFY(!formula->isHidden());
    QVERIFY(!formula->isVisible());
  }
}

void Form1Test::windowIsFixedWithACloseButtonOnly() {
  form->show();
  QCOMPARE(form->windowTitle(), QStringLiteral("KVG3310/KVG3320 Calculator Tool"));
  QCOMPARE(form->centralWidget()->size(), QSize(759, 584));
  // Equal minimum and maximum sizes are what stop the user from resizing the window.
  QCOMPARE(form->minimumSize(), form->maximumSize());
  QCOMPARE(form->size(), form->minimumSize());
  const Qt::WindowFlags flags = form->windowFlags();
  QCOMPARE(form->windowType(), Qt::Window);
  QVERIFY(flags.testFlag(Qt::WindowTitleHint));
  QVERIFY(flags.testFlag(Qt::WindowCloseButtonHint));
  QVERIFY(!flags.testFlag(Qt::WindowMinimizeButtonHint));
  QVERIFY(!flags.testFlag(Qt::WindowMaximizeButtonHint));
  const QList<QSize> iconSizes = form->windowIcon().availableSizes();
  QVERIFY(iconSizes.contains(QSize(16, 16)));
  QVERIFY(iconSizes.contains(QSize(32, 32)));
}

void Form1Test::tabCyclesTheShownInputsAndButton() {
  QVERIFY(ShowActive(form.get()));
  QCOMPARE(QApplication::focusWidget(), control(QStringLiteral("ImaxTxt")));
  // The key goes to whichever widget has the focus, so each step starts where the last one landed.
  // The third Tab wraps from the button to ImaxTxt, and the fourth leaves the focus in BattCapTxt
  // for the way back.
  for (const char* next : {"BattCapTxt", "Calc1Btn", "ImaxTxt", "BattCapTxt"}) {
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget()->objectName(), QString::fromLatin1(next));
  }
  for (const char* previous : {"ImaxTxt", "Calc1Btn"}) {
    // Qt reports Shift+Tab as Key_Backtab. The first step goes from BattCapTxt to ImaxTxt, the
    // second wraps backwards to the button.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
    QCOMPARE(QApplication::focusWidget()->objectName(), QString::fromLatin1(previous));
  }
}

void Form1Test::enterOrEscapePressesNoButton_data() {
  QTest::addColumn<QString>("box");
  QTest::addColumn<int>("key");
  // The cast matters: QTest wants the streamed type to match the column's int exactly, and Qt::Key
  // is an enum of its own.
  QTest::newRow("Return in BattCapTxt") << "BattCapTxt" << int(Qt::Key_Return);
  QTest::newRow("keypad Enter in BattCapTxt") << "BattCapTxt" << int(Qt::Key_Enter);
  QTest::newRow("Return in ImaxTxt") << "ImaxTxt" << int(Qt::Key_Return);
  QTest::newRow("Escape in ImaxTxt") << "ImaxTxt" << int(Qt::Key_Escape);
}

void Form1Test::enterOrEscapePressesNoButton() {
  QFETCH(QString, box);
  QFETCH(int, key);
  QVERIFY(ShowActive(form.get()));
  auto* calculate = control<QPushButton>(QStringLiteral("Calc1Btn"));
  // Return presses a default or auto-default button in a Qt dialog, so both flags are checked
  // besides the clicks.
  QVERIFY(!calculate->isDefault());
  QVERIFY(!calculate->autoDefault());
  // The spies must exist before the keys are sent, since a spy records just the signals emitted
  // after its creation.
  QSignalSpy clicks(calculate, &QPushButton::clicked);
  QSignalSpy hiddenClicks(control<QPushButton>(QStringLiteral("Calc2Btn")), &QPushButton::clicked);
  auto* input = control<QLineEdit>(box);
  input->setFocus();
  QTest::keyClicks(input, QStringLiteral("100"));
  QTest::keyClick(input, Qt::Key(key));
  QCOMPARE(clicks.count(), 0);
  QCOMPARE(hiddenClicks.count(), 0);
  // The key must also leave the typed text alone: neither cleared by Escape nor changed by Return.
  QCOMPARE(input->text(), QStringLiteral("100"));

  QTest::mouseClick(calculate, Qt::LeftButton);  // the spy does hear a real click
  QCOMPARE(clicks.count(), 1);
}

void Form1Test::menuItemsRunAtOnce_data() {
  QTest::addColumn<QString>("item");
  QTest::addColumn<int>("accessKey");  // 0: click the item instead
  QTest::newRow("Alt+E") << "mnuEquationsItem" << int(Qt::Key_E);
  QTest::newRow("Alt+H") << "mnuHelpItem" << int(Qt::Key_H);
  QTest::newRow("click Equations") << "mnuEquationsItem" << 0;
  QTest::newRow("click Help") << "mnuHelpItem" << 0;
}

void Form1Test::menuItemsRunAtOnce() {
  QFETCH(QString, item);
  QFETCH(int, accessKey);
  QVERIFY(ShowActive(form.get()));
  auto* equations = form->findChild<QAction*>(QStringLiteral("mnuEquationsItem"));
  auto* help = form->findChild<QAction*>(QStringLiteral("mnuHelpItem"));
  // findChild returns null for an unknown name, so this stops the test before the spies use the
  // pointers.
  QVERIFY(equations && help);
  QSignalSpy equationsRuns(equations, &QAction::triggered);
  QSignalSpy helpRuns(help, &QAction::triggered);
  QAction* chosen = item == QLatin1String("mnuHelpItem") ? help : equations;

  if (accessKey) {
    // The key is sent to a text box, not to the menu bar, so the letter has to be found as the
    // access key marked by & in the item's caption.
    QTest::keyClick(control(QStringLiteral("ImaxTxt")), Qt::Key(accessKey), Qt::AltModifier);
  } else {
    QMenuBar* bar = form->menuBar();
    // actionGeometry is in the menu bar's own coordinates, the same ones mouseClick expects for
    // that widget.
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(chosen).center());
  }
  QCOMPARE(equationsRuns.count(), chosen == equations ? 1 : 0);
  QCOMPARE(helpRuns.count(), chosen == help ? 1 : 0);
  QCOMPARE(QApplication::activePopupWidget(), nullptr);  // no menu dropped down
}

void Form1Test::menuBarHoldsExactlyTheThreeItems() {
  const QList<QAction*> items = form->menuBar()->actions();
  // A failed QCOMPARE returns from the test, so the indexing below never runs past a shorter list.
  QCOMPARE(items.size(), 3);
  const QStringList names = {"mnuEquationsItem", "mnuHelpItem", "mnuPartsItem"};
  const QStringList captions = {"&Equations", "&Help", "&Parts"};
  for (int i = 0; i < 3; ++i) {
    QCOMPARE(items[i]->objectName(), names[i]);
    QCOMPARE(items[i]->text(), captions[i]);
    QCOMPARE(items[i]->menu(), nullptr);
    QVERIFY(items[i]->isEnabled());
    QVERIFY(items[i]->isVisible());
    QVERIFY(!items[i]->isCheckable());
    // With no shortcut set, Alt+E and Alt+H can come from the captions alone.
    QVERIFY(items[i]->shortcut().isEmpty());
  }
}

// Whatever the boxes hold, closing is accepted at once and, as the last
// window, ends the application.
void Form1Test::closingEndsTheProgramWithoutAsking() {
  form->show();
  QVERIFY(QTest::qWaitForWindowExposed(form.get()));
  control<QLineEdit>(QStringLiteral("ImaxTxt"))->setText(QStringLiteral("100"));
  control<QLineEdit>(QStringLiteral("BattCapTxt"))->setText(QStringLiteral("1000"));
  control<QPushButton>(QStringLiteral("Calc1Btn"))->click();
  // If this were off, closing the window would not end exec, and the test would have to wait for
  // the fallback.
  QVERIFY(QApplication::quitOnLastWindowClosed());
  QSignalSpy lastClosed(qApp, &QGuiApplication::lastWindowClosed);
  // A zero timer fires once exec is running. Closing before that would ask a loop that has not
  // started to quit.
  QTimer::singleShot(0, form.get(), [this] { form->close(); });
  // Should the close not end the loop, this does, and the exit code says so.
  QTimer fallback;
  fallback.setSingleShot(true);
  connect(&fallback, &QTimer::timeout, qApp, [] { QCoreApplication::exit(1); });
  fallback.start(10000);
  // Quitting gives 0 and the fallback gives 1, so a window that fails to end the loop shows up
  // here after 10000 ms instead of hanging the run.
  QCOMPARE(QApplication::exec(), 0);
  QCOMPARE(lastClosed.count(), 1);
  QVERIFY(form->isHidden());
  QCOMPARE(boxes.size(), 0);
}

}  // namespace kvg

// Supplies main, which creates the QApplication and runs the slots. The .moc file is included
// below it because the Q_OBJECT class is defined in a .cpp file.
QTEST_MAIN(kvg::Form1Test)
#include "form1_test.moc"
