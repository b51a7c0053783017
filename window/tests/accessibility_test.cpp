// What a screen reader finds in the window, and the Calculate button from
// the keyboard.
#include <QAccessible>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QtTest>
#include <cmath>
#include <memory>

#include "form/commands.h"
#include "form/descriptions.h"
#include "window/filled_shape.h"
#include "window/form1.h"
#include "window/line_control.h"
#include "window/message_box.h"
#include "window/tests/window_fixture.h"

namespace kvg {
namespace {

// Stops the whole run when the object has no interface, so callers use the result without a null
// check.
QAccessibleInterface* Accessible(QObject* object) {
  QAccessibleInterface* found = QAccessible::queryAccessibleInterface(object);
  if (!found) qFatal("%s has no accessible interface", qPrintable(object->objectName()));
  return found;
}

// The names of the visible controls that carry no text of their own.
const QMap<QString, QString>& GivenNames() {
  // Keyed by object name. A name not listed gives an empty string from value(), which
  // visibleControlsAreNamed_data then fills from the control's own text or leaves empty. Of the
  // arrows only slot 0 is here, as the laid-out window is expected to show that one alone.
  static const QMap<QString, QString> names = {
      {"ImaxTxt", "Maximum Current (mA)"},
      {"BattCapTxt", "Battery Capacity (mAh)"},
      {"Image1", "Prescaler selection chart"},
      {"Image2", "ORVANTIS logo"},
      {"BattCapBarShape", "Battery capacity bar"},
      {"Line1", "Register scale, 0 to 65536 counts"},
      {"Line8", "Scale tick at 0 counts"},
      {"Line6", "Scale tick at 32768 counts"},
      {"Line5", "Scale tick at 65536 counts"},
      {"Line2_0", "Arrow at the unlabelled first segment, M=1"},
      {"Line3_0", "Arrow at the unlabelled first segment, M=1"},
      {"Line4_0", "Arrow at the unlabelled first segment, M=1"},
  };
  return names;
}

}  // namespace

// Each test, and each row of a data table, gets a fresh window from init, so what an earlier click
// wrote or hid cannot carry over. The tests act on the widgets and then compare what the
// accessibility interface reports with fixed words or with the command's own record.
class AccessibilityTest : public FormFixture {
  Q_OBJECT

  QAccessibleInterface* accessible(const QString& name) const { return Accessible(control(name)); }
  // Asks the interface anew on each call, so the same expression gives the text before and after a
  // command.
  QString chartDescription() const { return accessible(QStringLiteral("Image1"))->text(QAccessible::Description); }
  // Calculate with an empty current: the guard stops once the arrows are hidden.
  void hideTheArrows() {
    type(QStringLiteral("ImaxTxt"), QString());
    QTest::mouseClick(control(QStringLiteral("Calc1Btn")), Qt::LeftButton);
  }

 private slots:
  void init() {
    openForm();
    form->show();
  }
  void cleanup() { closeForm(); }

  // QtTest calls the function with the _data suffix once to fill a table, then runs the test of
  // the same name once per row, with init before and cleanup after each row. The column names and
  // types must match the QFETCH lines of the test.
  void visibleControlsAreNamed_data();
  void visibleControlsAreNamed();
  void textBoxesAreLabelledByTheirCaptions_data();
  void textBoxesAreLabelledByTheirCaptions();
  void menuItemsAreNamedWithoutTheAccessKeyMark();
  void resultLabelsReadTheirFigures_data();
  void resultLabelsReadTheirFigures();
  void chartSaysWhereTheArrowPoints_data();
  void chartSaysWhereTheArrowPoints();
  void chartFollowsTheCommands();
  void barSaysWhatShareOfTheRegisterItFills_data();
  void barSaysWhatShareOfTheRegisterItFills();
  void barFollowsItsShare_data();
  void barFollowsItsShare();
  void calculateRunsFromTheKeyboardOrAScreenReader_data();
  void calculateRunsFromTheKeyboardOrAScreenReader();
  void calculateSaysTheNewFiguresOnceInOrder_data();
  void calculateSaysTheNewFiguresOnceInOrder();
  void hiddenLabelsTakeTheirCaptionAsNameOnceShown();
  void secondColumnOnceShownSaysItsFiguresToo();
};

// This runs before init has opened the fixture's form, so the rows come from a window of its own
// that is gone when the function returns. They therefore carry names and roles, not pointers, and
// the test looks each control up again.
void AccessibilityTest::visibleControlsAreNamed_data() {
  QTest::addColumn<QString>("name");
  QTest::addColumn<QString>("accessibleName");
  QTest::addColumn<int>("role");
  // Every control a sighted user sees, found rather than listed.
  Form1 laidOut;
  laidOut.show();
  for (QWidget* child : laidOut.centralWidget()->findChildren<QWidget*>()) {
    // Asks whether the child shows whenever the window does, which leaves out controls that are
    // hidden as laid out, such as the second column.
    if (!child->isVisibleTo(&laidOut)) continue;
    const QString name = child->objectName();
    QString expected = GivenNames().value(name);
    // A child of a class not handled below keeps NoRole and, unless GivenNames lists it, an empty
    // name, which the test refuses. A new kind of visible control thus fails until it is given an
    // expected name and role here.
    QAccessible::Role role = QAccessible::NoRole;
    if (const auto* label = qobject_cast<QLabel*>(child)) {
      // A label holding a pixmap is a picture and has no text to fall back on, so its name has to
      // come from GivenNames.
      role = label->pixmap().isNull() ? QAccessible::StaticText : QAccessible::Graphic;
      if (expected.isEmpty()) expected = label->text().trimmed();
    } else if (const auto* button = qobject_cast<QPushButton*>(child)) {
      role = QAccessible::Button;
      expected = button->text();
    } else if (qobject_cast<QLineEdit*>(child)) {
      role = QAccessible::EditableText;
    } else if (qobject_cast<LineControl*>(child)) {
      role = QAccessible::Graphic;
    } else if (qobject_cast<FilledShape*>(child)) {
      role = QAccessible::ProgressBar;
    }
    QTest::newRow(qPrintable(name)) << name << expected << int(role);
  }
}

void AccessibilityTest::visibleControlsAreNamed() {
  QFETCH(QString, name);
  QFETCH(QString, accessibleName);
  QFETCH(int, role);
  // An empty expectation would match a control without a name, so it has to fail before the names
  // are compared.
  QVERIFY2(!accessibleName.isEmpty(), "a visible control nobody named");
  QAccessibleInterface* found = accessible(name);
  QCOMPARE(found->text(QAccessible::Name).trimmed(), accessibleName);
  QCOMPARE(int(found->role()), role);
  QVERIFY(!found->state().invisible);
  QVERIFY(found->parent());  // reachable from the window's tree
  // The link must hold both ways: a reader walking down from the window would miss a control that
  // its parent does not count as a child.
  QVERIFY(found->parent()->indexOfChild(found) >= 0);
}

void AccessibilityTest::textBoxesAreLabelledByTheirCaptions_data() {
  QTest::addColumn<QString>("box");
  QTest::addColumn<QString>("caption");
  QTest::addColumn<QString>("accessibleName");
  QTest::newRow("current") << "ImaxTxt" << "Label1" << "Maximum Current (mA)";
  QTest::newRow("capacity") << "BattCapTxt" << "Label2" << "Battery Capacity (mAh)";
}

// A box is named by its caption without the closing colon: Label1 reads "Maximum Current (mA):"
// and ImaxTxt is named "Maximum Current (mA)". The whole list of labels is compared, so a second
// label on the box fails just as a missing one does.
void AccessibilityTest::textBoxesAreLabelledByTheirCaptions() {
  QFETCH(QString, box);
  QFETCH(QString, caption);
  QFETCH(QString, accessibleName);
  QAccessibleInterface* input = accessible(box);
  QCOMPARE(input->text(QAccessible::Name), accessibleName);
  QCOMPARE(control<QLabel>(caption)->text(), accessibleName + QLatin1Char(':'));
  QStringList labelledBy;
  for (const auto& relation : input->relations(QAccessible::Label)) labelledBy << relation.first->text(QAccessible::Name);
  QCOMPARE(labelledBy, QStringList({accessibleName + QLatin1Char(':')}));
  // What is typed is read back as the box's value.
  QTest::keyClicks(control(box), QStringLiteral("100"));
  QCOMPARE(input->text(QAccessible::Value), QStringLiteral("100"));
}

// Collects the names in menu order and compares the whole list, so a menu added, removed or moved
// fails here too, as does an ampersand left in a name.
void AccessibilityTest::menuItemsAreNamedWithoutTheAccessKeyMark() {
  QAccessibleInterface* bar = Accessible(form->menuBar());
  QCOMPARE(bar->role(), QAccessible::MenuBar);
  QStringList items;
  for (int i = 0; i < bar->childCount(); ++i) {
    QCOMPARE(bar->child(i)->role(), QAccessible::MenuItem);
    items << bar->child(i)->text(QAccessible::Name);
  }
  QCOMPARE(items, QStringList({"Equations", "Help", "Parts"}));
}

void AccessibilityTest::resultLabelsReadTheirFigures_data() {
  QTest::addColumn<QString>("name");
  QTest::addColumn<QString>("afterCalculating");
  QTest::addColumn<QString>("unit");  // as the description spells it out
  QTest::newRow("resistor") << "SnsRCalcLbl" << "Sense Resistor (mOhm): 278.53" << "milliohms";
  QTest::newRow("prescaler") << "PreSclrCalcLbl" << "Pre-Scaler M: 128" << "prescaler M";
  QTest::newRow("charge LSB") << "ChrgLSBlbl" << "Charge LSB (uAh): 15.259" << "microampere-hours";
  QTest::newRow("ACR") << "ACRLbl" << "Actual Full Scale ACR (mAh): 999.99" << "milliampere-hours";
  QTest::newRow("capacity") << "BattCapLbl" << "Battery Capacity (mAh): 1000" << "register";
}

// The description is taken before the command and compared again after it: it says what the figure
// is, with the unit in words, and has to stay fixed, while the name follows the label's text and
// so carries the new figure.
void AccessibilityTest::resultLabelsReadTheirFigures() {
  QFETCH(QString, name);
  QFETCH(QString, afterCalculating);
  QFETCH(QString, unit);
  QAccessibleInterface* result = accessible(name);
  const QString description = result->text(QAccessible::Description);
  QVERIFY2(description.contains(unit), qPrintable(description));
  calculate(QStringLiteral("100"), QStringLiteral("1000"));
  QCOMPARE(result->text(QAccessible::Name), afterCalculating);
  QCOMPARE(result->text(QAccessible::Description), description);
}

void AccessibilityTest::chartSaysWhereTheArrowPoints_data() {
  QTest::addColumn<int>("slot");
  QTest::addColumn<QString>("description");
  QTest::newRow("slot 0") << 0 << "Arrow at the unlabelled first segment, M=1";
  // M is 1 << slot here, so slot 1 is M=2 and slot 6 is M=64. Slots 7 and 8 share M=128 and differ
  // only in the side of the 5.5 h boundary.
  for (int slot = 1; slot <= 6; ++slot) QTest::addRow("slot %d", slot) << slot << QStringLiteral("Arrow at M=%1").arg(1 << slot);
  QTest::newRow("slot 7") << 7 << "Arrow at M=128, left of the 5.5 h boundary";
  QTest::newRow("slot 8") << 8 << "Arrow at M=128, right of the 5.5 h boundary";
}

// Goes through three states in order: as laid out, with the arrows hidden, and after a
// calculation. Hiding the arrows first matters most for slot 0, whose arrow is already there as
// laid out; after that step it can only come from the calculation.
void AccessibilityTest::chartSaysWhereTheArrowPoints() {
  QFETCH(int, slot);
  QFETCH(QString, description);
  QCOMPARE(chartDescription(), QStringLiteral("No prescaler chosen yet"));  // the laid-out arrow is no result
  hideTheArrows();
  QCOMPARE(chartDescription(), QStringLiteral("No arrow shown"));
  calculateForSlot(slot);
  QCOMPARE(chartDescription(), description);
  QAccessibleInterface* chart = accessible(QStringLiteral("Image1"));
  QCOMPARE(chart->role(), QAccessible::Graphic);
  QCOMPARE(chart->text(QAccessible::Name), QStringLiteral("Prescaler selection chart"));
  // The arrow's own lines say the same; the hidden arrows are marked invisible.
  for (int other = 0; other < chip::kMarkerSlots; ++other)
    for (const char* array : kArrowLines) {
      QAccessibleInterface* line = accessible(Member(array, other));
      // Looks at every slot, so an old arrow left showing beside the new one fails. The name is
      // compared only on the lines of the slot that should show.
      QCOMPARE(line->state().invisible, other != slot);
      if (other == slot) QCOMPARE(line->text(QAccessible::Name), description);
    }
}

// 1000 mAh at 100 mA is 10 h, right of the 5.5 h boundary; 100 mAh at 1000 mA is 0.1 h and lands
// on M=4. Both run in the same window, so the second result has to overwrite the first.
void AccessibilityTest::chartFollowsTheCommands() {
  calculate(QStringLiteral("100"), QStringLiteral("1000"));
  QCOMPARE(chartDescription(), QStringLiteral("Arrow at M=128, right of the 5.5 h boundary"));
  calculate(QStringLiteral("1000"), QStringLiteral("100"));  // the new arrow replaces the old
  QCOMPARE(chartDescription(), QStringLiteral("Arrow at M=4"));
  hideTheArrows();
  QCOMPARE(chartDescription(), QStringLiteral("No arrow shown"));
  // Covers the empty current as well: the guard stops that run without a message.
  QVERIFY(boxes.isEmpty());
}

// The divisors in the value column are the full scale ACR for the row's inputs: 100 of 174.08 mAh
// is 57.44 %, read as 57.4 %. Capacities above the ACR stop at 100 % and those below zero at 0 %.
// 278.52 of 278.53 is 99.996 %, which one decimal would turn into 100.0.
void AccessibilityTest::barSaysWhatShareOfTheRegisterItFills_data() {
  QTest::addColumn<QString>("current");
  QTest::addColumn<QString>("capacity");
  QTest::addColumn<QString>("description");
  QTest::addColumn<double>("value");  // percent
  QTest::addColumn<QString>("valueText");
  QTest::newRow("proportional") << "1000" << "100" << "Battery fills 57.4 % of the register" << 100 * 100 / 174.08
                                << "57.4 %";
  QTest::newRow("nearly full") << "100" << "550" << "Battery fills 98.7 % of the register" << 100 * 550 / 557.06
                               << "98.7 %";
  QTest::newRow("capacity equals the ACR") << "100" << "278.53" << "Battery fills the whole register" << 100.0
                                           << "100 %";
  QTest::newRow("capacity beyond the ACR") << "100" << "1000" << "Battery fills the whole register" << 100.0
                                           << "100 %";
  QTest::newRow("empty") << "100" << "0.0" << "Battery fills none of the register" << 0.0 << "0 %";
  QTest::newRow("negative capacity") << "100" << "-1000" << "Battery fills none of the register" << 0.0 << "0 %";
  // Rounding never makes a partly filled register sound empty or full.
  QTest::newRow("just short of full") << "100" << "278.52" << "Battery fills more than 99.9 % of the register"
                                      << 100 * 278.52 / 278.53 << "more than 99.9 %";
  // 0.0004 of 4.35 is about 0.009 %, which one decimal would turn into 0.0.
  QTest::newRow("a trace") << "100" << "0.0004" << "Battery fills less than 0.1 % of the register"
                           << 100 * 0.0004 / 4.35 << "less than 0.1 %";
}

void AccessibilityTest::barSaysWhatShareOfTheRegisterItFills() {
  QFETCH(QString, current);
  QFETCH(QString, capacity);
  QFETCH(QString, description);
  QFETCH(double, value);
  QFETCH(QString, valueText);
  QAccessibleInterface* bar = accessible(QStringLiteral("BattCapBarShape"));
  // The full bar as laid out is no result.
  QCOMPARE(bar->text(QAccessible::Description), QStringLiteral("No battery sized yet"));
  QCOMPARE(bar->text(QAccessible::Value), QString());
  // A value interface would let a screen reader offer Increase and Decrease.
  QVERIFY(!bar->valueInterface());
  calculate(current, capacity);
  QVERIFY(boxes.isEmpty());
  QCOMPARE(bar->text(QAccessible::Description), description);
  // The tolerance is in percentage points and tight enough to tell an ACR rounded to two decimals
  // from the exact one: 550 of 557.06 is 98.7326 %, while 550 of 557.056, which is 8.5 uAh times
  // 65536 counts, is 98.7333 %. The rows expect the rounded figure.
  QVERIFY2(std::abs(control<FilledShape>(QStringLiteral("BattCapBarShape"))->SharePercent() - value) < 1e-4,
           qPrintable(QString::number(control<FilledShape>(QStringLiteral("BattCapBarShape"))->SharePercent(), 'g', 9)));
  QCOMPARE(bar->text(QAccessible::Value), valueText);

  // A failed sizing keeps the bar, and so what it says.
  calculate(QStringLiteral("0.1"), QStringLiteral("0.0"));
  // The one box proves that this run did fail; without it, an unchanged description would say
  // nothing about failures.
  QCOMPARE(boxes.size(), 1);
  QCOMPARE(bar->text(QAccessible::Description), description);
}

void AccessibilityTest::barFollowsItsShare_data() {
  QTest::addColumn<double>("percent");
  QTest::addColumn<QString>("description");
  QTest::newRow("half of the register") << 50.0 << "Battery fills 50.0 % of the register";
  QTest::newRow("the register") << 100.0 << "Battery fills the whole register";
  // Not a number compares false with everything, so wording chosen by comparisons needs its own
  // row to pin which branch it ends in.
  QTest::newRow("not a number") << std::nan("") << "Battery fills none of the register";
}

// The bar reads the share its command gives it, in the shared wording.
void AccessibilityTest::barFollowsItsShare() {
  QFETCH(double, percent);
  QFETCH(QString, description);
  // Sets the share directly, with no calculation, so the row can use values such as an exact half
  // or not a number. The value text and the sentence are both made from the same percent, as they
  // have to agree.
  control<FilledShape>(QStringLiteral("BattCapBarShape"))
      ->Describe(percent, QString::fromStdString(form::ShareValue(percent)),
                 QString::fromStdString(form::ShareSentence(percent)));
  QCOMPARE(accessible(QStringLiteral("BattCapBarShape"))->text(QAccessible::Description), description);
}

void AccessibilityTest::calculateRunsFromTheKeyboardOrAScreenReader_data() {
  QTest::addColumn<bool>("byScreenReader");
  QTest::newRow("Space on the focused button") << false;
  QTest::newRow("the button's press action") << true;
}

// Types into whatever has the focus instead of naming the boxes, so it also pins the first focus
// and the tab order: current, capacity, button. The window must be active first, or there may be
// no focus widget to send keys to. With the order changed, the digits land elsewhere and the focus
// check or the figures fail.
void AccessibilityTest::calculateRunsFromTheKeyboardOrAScreenReader() {
  QFETCH(bool, byScreenReader);
  QVERIFY(ShowActive(form.get()));
  QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("100"));
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
  QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("1000"));
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
  QCOMPARE(QApplication::focusWidget(), control(QStringLiteral("Calc1Btn")));
  if (byScreenReader) {
    QAccessibleActionInterface* actions = accessible(QStringLiteral("Calc1Btn"))->actionInterface();
    QVERIFY(actions);
    QVERIFY(actions->actionNames().contains(QAccessibleActionInterface::pressAction()));
    // Qt presses the button at once and lets it up from the event loop.
    QSignalSpy clicks(control<QPushButton>(QStringLiteral("Calc1Btn")), &QPushButton::clicked);
    // The spy is set up before this call so that no click is missed, and wait runs the event loop
    // in which the release, and with it the click, arrives.
    actions->doAction(QAccessibleActionInterface::pressAction());
    QVERIFY(clicks.wait());
  } else {
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
  }
  QCOMPARE(control<QLabel>(QStringLiteral("SnsRCalcLbl"))->text(), QStringLiteral("Sense Resistor (mOhm): 278.53"));
  QCOMPARE(control<QLabel>(QStringLiteral("PreSclrCalcLbl"))->text(), QStringLiteral("Pre-Scaler M: 128"));
  QCOMPARE(control<QLabel>(QStringLiteral("ChrgLSBlbl"))->text(), QStringLiteral("Charge LSB (uAh): 15.259"));
  QCOMPARE(control<QLabel>(QStringLiteral("ACRLbl"))->text(), QStringLiteral("Actual Full Scale ACR (mAh): 999.99"));
  QCOMPARE(boxes.size(), 0);
}

namespace {
// What the record of the first column announces; its own test fixes the words.
QString Announced(const char* current, const char* capacity) {
  // Runs the command without a window, passing the two ends of the register scale, and takes the
  // announcement from its record. The test can then require the window to say exactly that text.
  return QString::fromStdString(form::IdealCommand(current, capacity, form::kLine1.x1, form::kLine1.x2).announcement);
}
}  // namespace

void AccessibilityTest::calculateSaysTheNewFiguresOnceInOrder_data() {
  QTest::addColumn<QString>("current");
  QTest::addColumn<QString>("capacity");
  QTest::addColumn<QString>("said");
  QTest::addColumn<QString>("opening");  // the first figures said, and the last words
  QTest::addColumn<QString>("ending");
  QTest::addColumn<bool>("warns");
  QTest::newRow("100 / 1000") << "100" << "1000" << Announced("100", "1000")
                              << "Sense Resistor (mOhm): 278.53, Pre-Scaler M: 128, Charge LSB (uAh): 15.259, "
                                 "Actual Full Scale ACR (mAh): 999.99, "
                              << ", Battery Capacity (mAh): 1000, Battery fills the whole register" << false;
  // The number is read from the front of the text while the label keeps what was typed: 100 of
  // 139.26 mAh is 71.8 %, yet the caption says 100mAh.
  QTest::newRow("capacity as typed, part of the register")
      << "100" << "100mAh" << Announced("100", "100mAh")
      << "Sense Resistor (mOhm): 500, Pre-Scaler M: 32, Charge LSB (uAh): 2.125, Actual Full Scale ACR (mAh): 139.26, "
      << ", Battery Capacity (mAh): 100mAh, Battery fills 71.8 % of the register" << false;
  // The figures of the steps before a failure, and only those.
  const QString beforeFailure = QStringLiteral("Sense Resistor (mOhm): 0, Pre-Scaler M: 128");
  // With a capacity of 1e300 the resistor comes out as 0 and the prescaler as 128 before the
  // charge LSB fails, so those two figures are said and a box appears.
  QTest::newRow("fails at the charge LSB") << "100" << "1e300" << beforeFailure << beforeFailure << beforeFailure
                                           << true;
  // This row and the next both say nothing; the warns column tells them apart, with a message box
  // for a zero current and none for an empty capacity.
  QTest::newRow("fails at once") << "0.0" << "1000" << "" << "" << "" << true;
  QTest::newRow("guard stops quietly") << "100" << "" << "" << "" << "" << false;
}

void AccessibilityTest::calculateSaysTheNewFiguresOnceInOrder() {
  QFETCH(QString, current);
  QFETCH(QString, capacity);
  QFETCH(QString, said);
  QFETCH(QString, opening);
  QFETCH(QString, ending);
  QFETCH(bool, warns);
  // Checks the table before the window: the text from the record must begin and end with the fixed
  // words, so a change in the command's wording cannot pass merely because record and window
  // agree.
  QVERIFY2(said.startsWith(opening) && said.endsWith(ending), qPrintable(said));
  QVERIFY(ShowActive(form.get()));
  type("ImaxTxt", current);
  type("BattCapTxt", capacity);
  auto* button = control<QPushButton>(QStringLiteral("Calc1Btn"));
  button->setFocus();
  QWidget* notice = control(QStringLiteral("Announcement"));
  QAccessibleInterface* heard = accessible(QStringLiteral("Announcement"));
  QCOMPARE(heard->role(), QAccessible::Notification);
  // An earlier announcement never stands for a later click.
  notice->setAccessibleName(QStringLiteral("Sense Resistor (mOhm): 1"));
  // Showing the notice with old text gives the silent rows something to prove: there the click has
  // to hide it again. In the other rows the click has to replace the text.
  notice->show();
  QTest::keyClick(button, Qt::Key_Space);
  QCOMPARE(boxes.size(), warns ? 1 : 0);
  // A screen reader reads a notification as it appears.
  QCOMPARE(notice->isVisible(), !said.isEmpty());
  if (!said.isEmpty()) QCOMPARE(heard->text(QAccessible::Name), said);
  QCOMPARE(notice->size(), QSize(0, 0));  // nothing to see
  // The notice appears while the button is in use and must not take the focus from it, or the next
  // key would go elsewhere.
  QCOMPARE(QApplication::focusWidget(), button);
}

// The column's controls start hidden and disabled, so they are opened before the inputs are set
// and the button is clicked. 500 mOhm at M=128 gives 8.5 uAh per count, and times 65536 counts
// that is 557.056 mAh, shown as 557.06. An empty capacity fills none of the register.
void AccessibilityTest::secondColumnOnceShownSaysItsFiguresToo() {
  QVERIFY(ShowActive(form.get()));
  OpenSecondColumn(form.get());
  control<QLineEdit>(QStringLiteral("SnsRtxt"))->setText(QStringLiteral("500"));
  control<QComboBox>(QStringLiteral("PreSclrComb"))->setCurrentText(QStringLiteral("128"));
  QTest::mouseClick(control(QStringLiteral("Calc2Btn")), Qt::LeftButton);
  // The capacity box is empty: its caption is the prefix alone, as shown.
  const QString said = accessible(QStringLiteral("Announcement"))->text(QAccessible::Name);
  QVERIFY2(said.startsWith(QStringLiteral("Maximum Current (mA): 100, Charge LSB (uAh): 8.5, "
                                          "Actual Full Scale ACR (mAh): 557.06, ")) &&
               said.endsWith(QStringLiteral(", Battery Capacity (mAh): , Battery fills none of the register")),
           qPrintable(said));
  // Every part the record speaks, the hidden column's too now that it shows.
  const form::CommandRecord record = form::AdjustedCommand("500", "128", "", form::kLine1.x1, form::kLine1.x2);
  // The checks above fix only the start and the end of the text. Joining the record's spoken parts
  // in their order and comparing the whole also catches a part dropped, repeated or moved in
  // between.
  std::string everyPart;
  for (const form::Spoken part : record.spoken) form::AppendSpokenPart(everyPart, record.TextOf(part));
  QCOMPARE(said, QString::fromStdString(everyPart));
  QCOMPARE(accessible(QStringLiteral("MaxIlbl"))->text(QAccessible::Name), QStringLiteral("Maximum Current (mA): 100"));
}

// Calculate in the first column also writes the resistor into SnsRLbl, a label that is hidden at
// that time. Its accessible name must stay the bare caption until the label shows.
void AccessibilityTest::hiddenLabelsTakeTheirCaptionAsNameOnceShown() {
  type("ImaxTxt", QStringLiteral("100"));
  type("BattCapTxt", QStringLiteral("1000"));
  QTest::mouseClick(control(QStringLiteral("Calc1Btn")), Qt::LeftButton);
  // Hidden, its name (and so any name change) stays where it was.
  QAccessibleInterface* hidden = accessible(QStringLiteral("SnsRLbl"));
  QCOMPARE(hidden->text(QAccessible::Name), QStringLiteral("Sense Resistor (mOhm):"));
  control(QStringLiteral("SnsRLbl"))->show();
  // No second command runs in between: showing the label is enough to bring its name up to the
  // text it already holds.
  QCOMPARE(hidden->text(QAccessible::Name), QStringLiteral("Sense Resistor (mOhm): 278.53"));
}

}  // namespace kvg

// Supplies a main that creates the application and runs the private slots. The class is declared
// in a .cpp, so the moc output for its Q_OBJECT has to be included after it.
QTEST_MAIN(kvg::AccessibilityTest)
#include "accessibility_test.moc"
