// The two Calculate commands and the two menu items, driven through the
// real widgets as a user drives them.
#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <QtTest>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "chart_rows.h"
#include "form/commands.h"
#include "sizing/chip.h"
#include "sizing/failure_text.h"
#include "sizing/ideal_sizing.h"
#include "sizing/number_text.h"
#include "window/filled_shape.h"
#include "window/form1.h"
#include "window/message_box.h"
#include "window/message_texts.h"
#include "window/tests/layout_facts.h"
#include "window/tests/window_fixture.h"

namespace kvg {
namespace {

// Every result text by control name, with the bar and the arrows. The arrows
// are a std::vector: Qt 6.4 compares two empty QLists by memcmp of null.
struct WindowState {
  // The map sorts its keys, so two states list their controls in the same order whatever order
  // they were filled in.
  QMap<QString, QString> texts;
  // The defaulted comparison below takes this double bit for bit, so an unchanged bar must keep
  // exactly its width. QCOMPARE on two plain doubles allows a small relative difference instead.
  double bar = 0;
  std::vector<int> arrows;
  bool operator==(const WindowState&) const = default;
};

// QCOMPARE finds this by argument-dependent lookup, so it must stay in the namespace of
// WindowState. QtTest frees the result with delete[], which is why it is a qstrdup copy. The bar
// prints with nine significant digits: two widths that differ further down fail the comparison yet
// print alike.
char* toString(const WindowState& state) {
  QStringList parts;
  for (auto it = state.texts.begin(); it != state.texts.end(); ++it) parts << it.key() + "=" + it.value();
  parts << QStringLiteral("bar=%1").arg(state.bar, 0, 'g', 9);
  for (const int slot : state.arrows) parts << QStringLiteral("arrow %1").arg(slot);
  return qstrdup(qPrintable(parts.join(QStringLiteral(", "))));
}

}  // namespace

// QtTest runs init and cleanup around each test function and each data row, so no test sees the
// figures of another. Many tests follow one pattern: take a WindowState, edit into it the changes
// a command should make, run the command and compare the whole state, which also catches a change
// nobody expected.
class CommandsTest : public FormFixture {
  Q_OBJECT

 private:
  // Reads the controls themselves rather than any stored result, so a state holds what the window
  // shows at the moment of the call.
  WindowState windowState() const {
    WindowState state;
    for (const QString& name : layout_facts::ResultControls()) state.texts[name] = textOf(name);
    state.bar = barWidth();
    const QList<int> shown = shownSlots();
    state.arrows.assign(shown.begin(), shown.end());
    return state;
  }
  double barWidth() const { return control<FilledShape>("BattCapBarShape")->Width(); }

  // Every control the record writes shows its last text, a figure added to the record too.
  void expectDrawn(const form::CommandRecord& record) {
    // A command may write one control more than once. Later entries replace earlier ones here,
    // since only the last text can still be seen when the command has ended.
    QMap<QString, QString> last;
    for (const form::Written& w : record.writes)
      last[QString::fromUtf8(w.control->name.data(), static_cast<qsizetype>(w.control->name.size()))] =
          QString::fromStdString(w.text);
    // An empty record would let the loop below pass without checking anything. A failed check in a
    // helper returns from the helper only: the test is marked failed, but its caller runs on.
    QVERIFY(!last.isEmpty());
    for (auto it = last.begin(); it != last.end(); ++it) QCOMPARE(textOf(it.key()), it.value());
  }

  // Pastes over what the box held, as a user does with Ctrl+V.
  void paste(const QString& box, const QString& text) {
    auto* edit = control<QLineEdit>(box);
    edit->setFocus();
    // With everything selected the paste replaces the old text; otherwise it would be inserted at
    // the cursor.
    edit->selectAll();
    QGuiApplication::clipboard()->setText(text);
    QTest::keySequence(edit, QKeySequence::Paste);
    // Confirms that the box kept every character, the invisible ones included, because the tests
    // that paste depend on them.
    QCOMPARE(edit->text(), text);
  }

  // The second column's button is hidden and disabled as laid out, so the column has to be opened
  // before the click can have an effect. The capacity is not set here: the command uses whatever
  // that box holds.
  void calculateSecond(const QString& resistor, const QString& preScaler) {
    OpenSecondColumn(form.get());
    control<QLineEdit>("SnsRtxt")->setText(resistor);
    control<QComboBox>("PreSclrComb")->setCurrentText(preScaler);
    // A combo box that is not editable ignores a text missing from its list. This stops the helper
    // before the click instead of sizing with the earlier M.
    QCOMPARE(textOf("PreSclrComb"), preScaler);
    QTest::mouseClick(control<QPushButton>("Calc2Btn"), Qt::LeftButton);
  }

 private slots:
  // When this check fails QtTest skips the test function, so the tests can use the form without
  // checking it.
  void init() { QVERIFY(showForm()); }
  void cleanup() { closeForm(); }

  // The sizing writes its chosen M into the list and computes with that M:
  // the list holds exactly the ladder's texts, so what it shows is the text
  // it was given, for every step, and reading it back could change nothing.
  void listHoldsEveryStepItIsGiven() {
    auto* list = control<QComboBox>("PreSclrComb");
    // The loop proves that each step is in the list; the equal count is what rules out extra
    // entries.
    QCOMPARE(list->count(), static_cast<int>(chip::kPreScalerLadder.size()));
    for (const chip::PreScalerStep& step : chip::kPreScalerLadder) {
      const QString text = QString::fromUtf8(step.text.data(), static_cast<qsizetype>(step.text.size()));
      list->setCurrentText(text);
      QCOMPARE(list->currentText(), text);
      // The text must also read back as the step's exact value, since the second column computes
      // from the text the list shows.
      QCOMPARE(ReadNumber(list->currentText().toStdString()), step.value);
    }
  }

  // The window's golden output: every text a command may write, the bar and
  // the arrow after one sizing. A new figure adds its line here.
  void theRoadOfOneRequestDrawsTheWholeRecord() {
    // With the formulas of the equations box, 100 mA gives 50 mV / 100 mA = 500 mOhm and 1000 mAh
    // gives an LSB of 1000 / 65536 mAh, so the ideal M is 229.78. The M chosen is 128, and the
    // resistor comes down from 500 to 4.25 / 0.0152588 = 278.53 mOhm, which brings full scale to
    // 999.99 mAh.
    calculate("100", "1000");
    // The bar is 9960 although 9960 * 1000 / 999.99 would be slightly more: a capacity just above
    // full scale fills the bar and goes no further. MaxIlbl has no number because this command
    // leaves it as laid out.
    const WindowState golden{
        {{"SnsRLbl", "Sense Resistor (mOhm): 278.53"},
         {"ImaxTxt", "100"},
         {"BattCapTxt", "1000"},
         {"SnsRCalcLbl", "Sense Resistor (mOhm): 278.53"},
         {"PreSclrCalcLbl", "Pre-Scaler M: 128"},
         {"ChrgLSBlbl", "Charge LSB (uAh): 15.259"},
         {"ACRLbl", "Actual Full Scale ACR (mAh): 999.99"},
         {"BattCapLbl", "Battery Capacity (mAh): 1000"},
         {"PreSclrLbl", "Ideal Pre-Scaler M: 229.78"},
         {"SnsRtxt", "278.53"},
         {"PreSclrComb", "128"},
         {"MaxIlbl", "Maximum Current (mA):"}},
        9960,
        {8}};
    // The maps must have the same keys, so a control added to ResultControls fails here until it
    // has its line above.
    QCOMPARE(windowState(), golden);
    QVERIFY(boxes.isEmpty());
  }

  void calculateWritesEveryFigure_data() {
    QTest::addColumn<QString>("current");
    QTest::addColumn<QString>("capacity");
    QTest::addColumn<QString>("resistor");
    QTest::addColumn<QString>("idealPreScaler");
    QTest::addColumn<QString>("preScaler");
    QTest::addColumn<int>("slot");
    QTest::addColumn<QString>("chargeLsb");
    QTest::addColumn<QString>("fullScaleAcr");
    QTest::addColumn<double>("bar");
    // The rows of the chart that the window draws.
    for (const chart::Row& r : chart::kRows) {
      // Rows without a bar have to be skipped, because the row below dereferences it.
      if (!r.bar) continue;
      // The temporary string lives to the end of the statement and QtTest copies the row's name,
      // so the pointer is not kept beyond its life.
      QTest::newRow(std::string(r.name).c_str())
          << QString::fromUtf8(r.current) << QString::fromUtf8(r.capacity) << QString::fromUtf8(r.senseResistor)
          << QString::fromUtf8(r.idealPreScaler) << QString::fromUtf8(r.preScaler) << r.slot
          << QString::fromUtf8(r.chargeLsb) << QString::fromUtf8(r.fullScaleAcr) << *r.bar;
    }
  }
  void calculateWritesEveryFigure() {
    QFETCH(QString, current);
    QFETCH(QString, capacity);
    QFETCH(QString, resistor);
    QFETCH(QString, idealPreScaler);
    QFETCH(QString, preScaler);
    QFETCH(int, slot);
    QFETCH(QString, chargeLsb);
    QFETCH(QString, fullScaleAcr);
    QFETCH(double, bar);

    // MaxIlbl belongs to the second column. Its text is kept to show that the first command leaves
    // it alone.
    const QString maxCurrentBefore = textOf("MaxIlbl");
    calculate(current, capacity);

    QCOMPARE(textOf("SnsRLbl"), "Sense Resistor (mOhm): " + resistor);
    QCOMPARE(textOf("SnsRtxt"), resistor);
    QCOMPARE(textOf("SnsRCalcLbl"), "Sense Resistor (mOhm): " + resistor);
    QCOMPARE(textOf("PreSclrLbl"), "Ideal Pre-Scaler M: " + idealPreScaler);
    QCOMPARE(textOf("PreSclrComb"), preScaler);
    // The index shows that the M is a selected entry of the list and not merely a matching text.
    QCOMPARE(control<QComboBox>("PreSclrComb")->findText(preScaler), control<QComboBox>("PreSclrComb")->currentIndex());
    // The list must hold this one slot, so an arrow left over from the layout or an earlier run
    // fails too.
    QCOMPARE(shownSlots(), QList<int>{slot});
    QCOMPARE(textOf("PreSclrCalcLbl"), "Pre-Scaler M: " + preScaler);
    QCOMPARE(textOf("ChrgLSBlbl"), "Charge LSB (uAh): " + chargeLsb);
    QCOMPARE(textOf("ACRLbl"), "Actual Full Scale ACR (mAh): " + fullScaleAcr);
    QCOMPARE(textOf("BattCapLbl"), "Battery Capacity (mAh): " + capacity);
    QVERIFY2(qAbs(barWidth() - bar) < 0.01, qPrintable(QString::number(barWidth())));
    QCOMPARE(textOf("MaxIlbl"), maxCurrentBefore);
    QCOMPARE(textOf("ImaxTxt"), current);
    QVERIFY(boxes.isEmpty());
    // Runs the command function again on the same input and compares its record with the window. A
    // figure that the columns of this test do not name is covered as well.
    expectDrawn(form::IdealCommand(current.toStdString(), capacity.toStdString(), form::kLine1.x1, form::kLine1.x2));
  }

  // For 1000 mA and 100 mAh the resistor is 50 mOhm and M is 4, so full scale is 174.08 mAh and
  // the bar 9960 * 100 / 174.08 = 5721.51. For 100 mA and 550 mAh it is 9960 * 550 / 557.06 =
  // 9833.77. The unrounded 557.056 would give 9833.84, so the narrow tolerance also proves that
  // the bar uses the rounded ACR.
  void barWidthMatchesTheScale() {
    calculate("1000", "100");
    QVERIFY(qAbs(barWidth() - 5721.51) < 0.005);
    calculate("100", "550");
    QVERIFY(qAbs(barWidth() - 9833.77) < 0.005);
  }

  void secondRunLeavesOnlyItsArrow() {
    calculate("1000", "100");
    QCOMPARE(shownSlots(), QList<int>{2});
    calculate("100", "1000");
    QCOMPARE(shownSlots(), QList<int>{8});
    // Repeating the same input must leave the arrow shown, not toggle it off.
    calculate("100", "1000");
    QCOMPARE(shownSlots(), QList<int>{8});
  }

  // The guard goes by the text: an empty box or exactly 0 ends the command without a box. Other
  // spellings of zero, such as 0.0 or 00, get past it and are tested with the failures.
  void guardStopsQuietly_data() {
    QTest::addColumn<QString>("current");
    QTest::addColumn<QString>("capacity");
    QTest::newRow("empty current") << "" << "1000";
    QTest::newRow("zero current") << "0" << "1000";
    QTest::newRow("empty capacity") << "100" << "";
    QTest::newRow("zero capacity") << "100" << "0";
    QTest::newRow("both") << "0" << "";
  }
  void guardStopsQuietly() {
    QFETCH(QString, current);
    QFETCH(QString, capacity);
    // A full sizing first gives the window figures that differ from the layout, so a caption
    // cleared or reset by the stopped command would show.
    calculate("1000", "100");
    WindowState before = windowState();
    // The arrow is expected to go even though the guard stops the command: hiding it comes before
    // the guard's exit.
    before.arrows.clear();
    type("ImaxTxt", current);
    type("BattCapTxt", capacity);
    before.texts["ImaxTxt"] = current;
    before.texts["BattCapTxt"] = capacity;
    QTest::mouseClick(control<QPushButton>("Calc1Btn"), Qt::LeftButton);
    QCOMPARE(windowState(), before);
    QVERIFY(shownSlots().isEmpty());
    QVERIFY(boxes.isEmpty());
  }

  // A current that reads as 0 fails before any figure is written.
  void failingCurrentChangesNoFigure_data() {
    // None of these is empty or exactly 0, so each passes the guard and has to be refused by the
    // sizing itself, with a warning.
    QTest::addColumn<QString>("current");
    QTest::newRow("0.0") << "0.0";
    QTest::newRow("00") << "00";
    QTest::newRow("abc") << "abc";
    QTest::newRow("blank and 0") << " 0";
    QTest::newRow("beyond the double range") << "1e999";
  }
  void failingCurrentChangesNoFigure() {
    QFETCH(QString, current);
    calculate("1000", "100");
    WindowState before = windowState();
    before.arrows.clear();
    calculate(current, "1000");
    before.texts["ImaxTxt"] = current;
    before.texts["BattCapTxt"] = QStringLiteral("1000");
    QCOMPARE(windowState(), before);
    QVERIFY(shownSlots().isEmpty());
    QCOMPARE(boxes.size(), 1);
    QCOMPARE(boxes[0].icon, QMessageBox::Warning);
    QCOMPARE(boxes[0].title, QStringLiteral("KVG3310/KVG3320 Calculator Tool"));
    QVERIFY2(boxes[0].text.startsWith(QStringLiteral("A maximum current of ")), qPrintable(boxes[0].text));
    // The expected text comes from the program's own functions, so this proves that the right
    // explanation reaches the box. The literal beginning checked above keeps the wording from
    // changing unnoticed.
    QCOMPARE(boxes[0].text,
             QString::fromStdString(ExplainIdealFailure(SizeIdealProgress(current.toStdString(), "1000"),
                                                        current.toStdString(), "1000")));
    // Guards the row beyond the double range, where a number printed as it was computed could come
    // out as inf or nan.
    QVERIFY(!boxes[0].text.contains("inf") && !boxes[0].text.contains("nan"));
  }

  // A resistor that rounds to 0 fails at the charge LSB: the resistor, the
  // prescaler and its arrow are already shown, the LSB and ACR are not.
  void resistorRoundingToZeroStopsBeforeTheChargeLsb() {
    // Fills the captions from a good sizing, so that finding them unchanged below means the
    // failing run did not write them.
    calculate("1000", "100");
    const QString lsbBefore = textOf("ChrgLSBlbl");
    const QString acrBefore = textOf("ACRLbl");
    const QString capacityBefore = textOf("BattCapLbl");
    const double barBefore = barWidth();

    // 50 mV / 100000000 mA is 0.0005 mOhm, which shows as 0. The ideal M rounds to 0 with it, and
    // the lowest step, 1, is chosen.
    calculate("100000000", "1000");
    QCOMPARE(textOf("SnsRCalcLbl"), QStringLiteral("Sense Resistor (mOhm): 0"));
    QCOMPARE(textOf("SnsRtxt"), QStringLiteral("0"));
    QCOMPARE(textOf("PreSclrLbl"), QStringLiteral("Ideal Pre-Scaler M: 0"));
    QCOMPARE(textOf("PreSclrComb"), QStringLiteral("1"));
    QCOMPARE(shownSlots(), QList<int>{0});
    QCOMPARE(textOf("PreSclrCalcLbl"), QStringLiteral("Pre-Scaler M: 1"));
    QCOMPARE(textOf("ChrgLSBlbl"), lsbBefore);
    QCOMPARE(textOf("ACRLbl"), acrBefore);
    QCOMPARE(textOf("BattCapLbl"), capacityBefore);
    QCOMPARE(barWidth(), barBefore);
    QCOMPARE(boxes.size(), 1);
    QVERIFY2(boxes[0].text.contains("rounds to 0 mOhm"), qPrintable(boxes[0].text));
  }

  // An ACR of 0 with a capacity of 0: every caption is written, the bar is not.
  void emptyRegisterStopsBeforeTheBar() {
    // The capacity is written 0.0 because a plain 0 would stop at the guard. The resistor is
    // 500000 mOhm and M is 1, so full scale is about 0.004 mAh and rounds to 0. The bar would then
    // be a share of 0 in 0, which is reported instead of drawn.
    calculate("0.1", "0.0");
    QCOMPARE(textOf("ChrgLSBlbl"), QStringLiteral("Charge LSB (uAh): 0"));
    QCOMPARE(textOf("ACRLbl"), QStringLiteral("Actual Full Scale ACR (mAh): 0"));
    QCOMPARE(textOf("BattCapLbl"), QStringLiteral("Battery Capacity (mAh): 0.0"));
    QCOMPARE(barWidth(), 9975.0);  // still as laid out
    QCOMPARE(shownSlots(), QList<int>{0});
    QCOMPARE(boxes.size(), 1);
    QCOMPARE(boxes[0].text, QString::fromStdString(ExplainShareFailure("0.0")));
  }

  // Far below 0 the unclamped width leaves the float range the bar keeps it in.
  void barWidthBeyondTheFloatRangeStaysFinite_data() {
    QTest::addColumn<QString>("current");
    QTest::addColumn<double>("bar");
    // The limit is held as a double, the type of the bar column, and a double represents each
    // float value exactly.
    constexpr double kFloatMax = std::numeric_limits<float>::max();
    QTest::newRow("positive ACR") << "100" << -kFloatMax;
    // The negative current makes the ACR negative too, so the share of a negative capacity turns
    // positive and the width ends at the other limit.
    QTest::newRow("negative ACR") << "-100" << kFloatMax;
  }
  void barWidthBeyondTheFloatRangeStaysFinite() {
    QFETCH(QString, current);
    QFETCH(double, bar);
    calculate(current, "-1e300");
    QVERIFY(boxes.isEmpty());
    QCOMPARE(barWidth(), bar);
    QCOMPARE(textOf("BattCapLbl"), QStringLiteral("Battery Capacity (mAh): -1e300"));

    // The capacity box still holds -1e300. A resistor of 500 mOhm gives a positive ACR, so both
    // rows now end at the negative limit, and in the second row the bar changes sides.
    calculateSecond("500", "1");
    QVERIFY(boxes.isEmpty());
    QCOMPARE(barWidth(), -double{std::numeric_limits<float>::max()});
  }

  void secondColumnAfterCalculate() {
    calculate("100", "1000");
    // 50 mV / 278.53 mOhm is 179.51 mA, which replaces the 100 in the current box. LSB, ACR and
    // bar stay as they were because resistor and M are the ones the first column chose.
    calculateSecond("278.53", "128");
    QCOMPARE(textOf("MaxIlbl"), QStringLiteral("Maximum Current (mA): 179.51"));
    QCOMPARE(textOf("ImaxTxt"), QStringLiteral("179.51"));
    QCOMPARE(textOf("ChrgLSBlbl"), QStringLiteral("Charge LSB (uAh): 15.259"));
    QCOMPARE(textOf("ACRLbl"), QStringLiteral("Actual Full Scale ACR (mAh): 999.99"));
    QCOMPARE(textOf("BattCapLbl"), QStringLiteral("Battery Capacity (mAh): 1000"));
    QCOMPARE(barWidth(), 9960.0);
    // An arrow marks the M chosen by the first column, so the second command leaves none shown.
    QVERIFY(shownSlots().isEmpty());
    QCOMPARE(textOf("SnsRCalcLbl"), QStringLiteral("Sense Resistor (mOhm): 278.53"));
    QCOMPARE(textOf("PreSclrCalcLbl"), QStringLiteral("Pre-Scaler M: 128"));
    QCOMPARE(textOf("SnsRtxt"), QStringLiteral("278.53"));
    QVERIFY(boxes.isEmpty());

    // The first column now sizes from the current the second one wrote.
    QTest::mouseClick(control<QPushButton>("Calc1Btn"), Qt::LeftButton);
    // 50 mV / 179.51 mA gives 278.54 mOhm, whose full scale at M 128 is 999.96 mAh, short of the
    // 1000 asked for. The sizing therefore settles on 278.53 again.
    QCOMPARE(textOf("SnsRCalcLbl"), QStringLiteral("Sense Resistor (mOhm): 278.53"));
    QCOMPARE(shownSlots(), QList<int>{8});
  }

  void secondColumnFigures_data() {
    QTest::addColumn<QString>("resistor");
    QTest::addColumn<QString>("preScaler");
    QTest::addColumn<QString>("capacity");
    QTest::addColumn<QString>("maxCurrent");
    QTest::addColumn<QString>("chargeLsb");
    QTest::addColumn<QString>("fullScaleAcr");
    QTest::addColumn<double>("bar");
    // 50 mV / 250 mOhm is 200 mA. The LSB is 0.085 * 50 / 250 * 32 / 128 = 0.00425 mAh, and 65536
    // of them make 278.53 mAh.
    QTest::newRow("250 at 32") << "250" << "32" << "200" << "200" << "4.25" << "278.53" << 9960 * 200 / 278.53;
    // This command does not stop at an empty capacity: it reads as 0, the caption ends after its
    // colon and the bar has no width.
    QTest::newRow("capacity empty") << "500" << "128" << "" << "100" << "8.5" << "557.06" << 0.0;
    // The ACR comes from the unrounded LSB: 0.0000664 mAh * 65536 is 4.35, while the 0.066 uAh
    // shown would give 4.33.
    QTest::newRow("M from the list, not 128") << "500" << "1" << "" << "100" << "0.066" << "4.35" << 0.0;
  }
  void secondColumnFigures() {
    QFETCH(QString, resistor);
    QFETCH(QString, preScaler);
    QFETCH(QString, capacity);
    QFETCH(QString, maxCurrent);
    QFETCH(QString, chargeLsb);
    QFETCH(QString, fullScaleAcr);
    QFETCH(double, bar);
    type("BattCapTxt", capacity);
    calculateSecond(resistor, preScaler);
    QCOMPARE(textOf("MaxIlbl"), "Maximum Current (mA): " + maxCurrent);
    QCOMPARE(textOf("ImaxTxt"), maxCurrent);
    QCOMPARE(textOf("ChrgLSBlbl"), "Charge LSB (uAh): " + chargeLsb);
    QCOMPARE(textOf("ACRLbl"), "Actual Full Scale ACR (mAh): " + fullScaleAcr);
    QCOMPARE(textOf("BattCapLbl"), "Battery Capacity (mAh): " + capacity);
    QVERIFY2(qAbs(barWidth() - bar) < 0.01, qPrintable(QString::number(barWidth())));
    QVERIFY(shownSlots().isEmpty());
    QVERIFY(boxes.isEmpty());
    // The command gets the M as the list's text, just as the window reads it.
    expectDrawn(form::AdjustedCommand(resistor.toStdString(), preScaler.toStdString(), capacity.toStdString(),
                                      form::kLine1.x1, form::kLine1.x2));
  }

  // As in the first column, the guard stops quietly on an empty text or exactly 0, and other texts
  // that read as 0 are warned of.
  void secondColumnGuardAndFailure_data() {
    QTest::addColumn<QString>("resistor");
    QTest::addColumn<bool>("warns");
    QTest::newRow("empty") << "" << false;
    QTest::newRow("zero") << "0" << false;
    QTest::newRow("0.0") << "0.0" << true;
    QTest::newRow("00") << "00" << true;
    QTest::newRow("blank and 0") << " 0" << true;
  }
  void secondColumnGuardAndFailure() {
    QFETCH(QString, resistor);
    QFETCH(bool, warns);
    calculate("1000", "100");
    WindowState before = windowState();
    before.arrows.clear();
    before.texts["SnsRtxt"] = resistor;
    calculateSecond(resistor, "128");
    // The helper picked this M in the list, as a user would, so the change is not the command's
    // doing.
    before.texts["PreSclrComb"] = QStringLiteral("128");
    QCOMPARE(windowState(), before);
    QVERIFY(shownSlots().isEmpty());
    QCOMPARE(boxes.size(), warns ? 1 : 0);
    if (warns) {
      QCOMPARE(boxes[0].text, QString::fromStdString(ExplainAdjustedFailure(Failure::MaxCurrent, resistor.toStdString())));
    }
  }

  void secondColumnAtStartUpOnlyHidesTheArrow() {
    QCOMPARE(shownSlots(), QList<int>{0});  // the slot-0 arrow of the layout
    // Taken before the column is opened, so the comparison at the end also shows that opening it
    // changes no result.
    WindowState before = windowState();
    before.arrows.clear();
    QTest::mouseClick(control<QPushButton>("Calc2Btn"), Qt::LeftButton);
    QCOMPARE(shownSlots(), QList<int>{0});  // hidden and disabled as laid out: the click does nothing
    OpenSecondColumn(form.get());
    QTest::mouseClick(control<QPushButton>("Calc2Btn"), Qt::LeftButton);
    QCOMPARE(windowState(), before);
    QVERIFY(boxes.isEmpty());
  }

  // The capacity of 0 gets through because this command's guard looks at the resistor only. 50 mV
  // / 900000 mOhm is 0.06 mA, but full scale is about 0.002 mAh and rounds to 0, so the captions
  // are written and only the bar fails.
  void secondColumnBarFailsAfterItsCaptions() {
    type("BattCapTxt", "0");
    calculateSecond("900000", "1");
    QCOMPARE(textOf("MaxIlbl"), QStringLiteral("Maximum Current (mA): 0.06"));
    QCOMPARE(textOf("ImaxTxt"), QStringLiteral("0.06"));
    QCOMPARE(textOf("ChrgLSBlbl"), QStringLiteral("Charge LSB (uAh): 0"));
    QCOMPARE(textOf("ACRLbl"), QStringLiteral("Actual Full Scale ACR (mAh): 0"));
    QCOMPARE(textOf("BattCapLbl"), QStringLiteral("Battery Capacity (mAh): 0"));
    QCOMPARE(barWidth(), 9975.0);
    QCOMPARE(boxes.size(), 1);
    QCOMPARE(boxes[0].text, QString::fromStdString(ExplainShareFailure("0")));
  }

  // A pasted text that hides a character sizes as the number it reads as, says
  // so in its warning with the character written as its code, and the caption
  // gives that number rather than the text that looked like another.
  void pastedHiddenCharacterIsWarnedOf_data() {
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("pasted");
    QTest::addColumn<QString>("readsAs");
    QTest::addColumn<QString>("quoted");
    QTest::newRow("zero-width space in the capacity")
        << "BattCapTxt" << QStringLiteral("1\u200b000") << "1" << "A battery capacity of 1\\u200b000 mAh";
    // The text reads as 0. The plain run uses 0.0 for it, since a plain 0 would stop at the guard
    // and leave nothing to compare with.
    QTest::newRow("right-to-left override in the capacity")
        << "BattCapTxt" << QStringLiteral("\u202e0001") << "0.0" << "A battery capacity of \\u202e0001 mAh";
    QTest::newRow("soft hyphen in the current")
        << "ImaxTxt" << QStringLiteral("1\u00ad00") << "1" << "A maximum current of 1\\u00ad00 mA";
    // The number is complete before the hidden character, so the figures are those of a plain 100,
    // and the warning is still due.
    QTest::newRow("isolate after the current")
        << "ImaxTxt" << QStringLiteral("100\u2066") << "100" << "A maximum current of 100\\u2066 mA";
  }
  void pastedHiddenCharacterIsWarnedOf() {
    QFETCH(QString, box);
    QFETCH(QString, pasted);
    QFETCH(QString, readsAs);
    QFETCH(QString, quoted);
    const bool capacity = box == QStringLiteral("BattCapTxt");
    // The first run sizes the number that the pasted text reads as. The second must give the same
    // figures, arrow and bar.
    calculate(capacity ? QStringLiteral("100") : readsAs, capacity ? readsAs : QStringLiteral("1000"));
    WindowState plain = windowState();
    const int plainBoxes = static_cast<int>(boxes.size());
    // Dropped so that the count below covers the pasted run alone; whether the plain run failed is
    // kept in plainBoxes.
    boxes.clear();
    paste(box, pasted);
    QTest::mouseClick(control<QPushButton>("Calc1Btn"), Qt::LeftButton);
    if (plain.texts.contains(box)) plain.texts[box] = pasted;
    // The plain run's caption repeats its text, while the warned run's gives the number: for 0.0
    // that is 0.
    if (capacity) plain.texts["BattCapLbl"] = QStringLiteral("Battery Capacity (mAh): ") + QString::number(readsAs.toDouble());
    QCOMPARE(windowState(), plain);
    QCOMPARE(boxes.size(), 1);
    QCOMPARE(boxes[0].icon, QMessageBox::Warning);
    QVERIFY2(boxes[0].text.startsWith(quoted + " holds a character that does not show"), qPrintable(boxes[0].text));
    QVERIFY2(boxes[0].text.contains(QStringLiteral(" reads as ") + QString::number(readsAs.toDouble())),
             qPrintable(boxes[0].text));
    // A failure of the number read follows the warning in the same box.
    QCOMPARE(boxes[0].text.contains(QStringLiteral(" reads as 0 and ")) ||
                 boxes[0].text.contains(QStringLiteral("capacity bar cannot be drawn")),
             plainBoxes > 0);
    // The warning must not carry the invisible character itself. Those pasted here are all of
    // Unicode's format category.
    for (const QChar c : boxes[0].text) QVERIFY2(c.category() != QChar::Other_Format, qPrintable(boxes[0].text));
  }

  // A visible tail is read as the window always read it: no warning.
  void visibleTailIsNoHiddenCharacter() {
    paste("BattCapTxt", QStringLiteral("1000mAh"));
    paste("ImaxTxt", QStringLiteral("100mA"));
    QTest::mouseClick(control<QPushButton>("Calc1Btn"), Qt::LeftButton);
    QVERIFY(boxes.isEmpty());
    // The caption repeats the text as entered, unit and all, unlike the one for a hidden
    // character.
    QCOMPARE(textOf("BattCapLbl"), QStringLiteral("Battery Capacity (mAh): 1000mAh"));
  }

  // A resistor whose maximum current would show as 0 mA gives no row of zeros.
  void secondColumnRefusesACurrentThatRoundsTo0() {
    calculate("1000", "100");
    WindowState before = windowState();
    before.arrows.clear();
    // 50 mV / 1e308 mOhm is far below 0.01 mA. The refusal comes before any caption is written, so
    // only the arrow and the two inputs differ from the earlier state.
    calculateSecond("1e308", "128");
    before.texts["SnsRtxt"] = QStringLiteral("1e308");
    before.texts["PreSclrComb"] = QStringLiteral("128");
    QCOMPARE(windowState(), before);
    QCOMPARE(boxes.size(), 1);
    QCOMPARE(boxes[0].text, QStringLiteral("A sense resistor of 1e308 mOhm is too large: its maximum current rounds "
                                           "to 0 mA. Enter a smaller resistor."));
  }

  void menuBoxes_data() {
    QTest::addColumn<QString>("action");
    QTest::addColumn<QString>("title");
    QTest::addColumn<int>("lineBreaks");
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("last");
    QTest::newRow("equations") << "mnuEquationsItem" << "KVG3310/KVG3320 Equations" << 11
                               << "R_SENSE = 50mV / I_MAX" << "Full_Scale_ACR = Charge_LSB * 2^16";
    QTest::newRow("help") << "mnuHelpItem" << "Help" << 9 << "Orvantis Corporation"
                          << "corresponding Calculate to find the resulting actual Full Scale ACR, Charge LSB and "
                             "Maximum Current.";
  }
  // The item is triggered twice to show that its text is the same each time and that one use
  // leaves nothing behind for the next.
  void menuBoxes() {
    QFETCH(QString, action);
    QFETCH(QString, title);
    QFETCH(int, lineBreaks);
    QFETCH(QString, first);
    QFETCH(QString, last);
    calculate("100", "1000");
    const WindowState before = windowState();
    auto* item = form->findChild<QAction*>(action);
    QVERIFY(item);
    item->trigger();
    item->trigger();
    QCOMPARE(boxes.size(), 2);
    QCOMPARE(boxes[0].text, boxes[1].text);
    const QString text = boxes[0].text;
    QCOMPARE(boxes[0].title, title);
    QCOMPARE(boxes[0].icon, QMessageBox::Information);
    // Equal counts of the pair, of line feeds and of carriage returns prove that neither character
    // stands alone. Eleven breaks, for example, make twelve lines.
    QCOMPARE(text.count(QStringLiteral("\r\n")), lineBreaks);
    QCOMPARE(text.count('\n'), lineBreaks);
    QCOMPARE(text.count('\r'), lineBreaks);
    const QStringList lines = text.split(QStringLiteral("\r\n"));
    QCOMPARE(lines.first(), first);
    QCOMPARE(lines.last(), last);
    QCOMPARE(windowState(), before);
  }

  void equationsText() {
    const QStringList lines = EquationsText().split(QStringLiteral("\r\n"));
    QCOMPARE(lines, (QStringList{"R_SENSE = 50mV / I_MAX", "", "Charge_LSB = Battery_Capacity / 2^16", "",
                                 "M = Charge_LSB * 128 * R_SENSE / 50mOhm / 0.085mAh", "", "",
                                 "I_MAX = 50mV / R_SENSE", "", "Charge_LSB = 0.085mAh * 50mOhm / R_SENSE * M / 128",
                                 "", "Full_Scale_ACR = Charge_LSB * 2^16"}));
  }

  void helpText() {
    const QStringList lines = HelpText().split(QStringLiteral("\r\n"));
    // Checked first because a failure returns at once, which keeps the indexes below, up to 9,
    // within the list.
    QCOMPARE(lines.size(), 10);
    QCOMPARE(lines[1], QStringLiteral("KVG3310/KVG3320 Calculator Tool, v0.0.1"));
    QVERIFY(lines[3].endsWith("click the corresponding Calculate"));
    QCOMPARE(lines[6], QStringLiteral("OR"));
    // The blank at the end belongs to the text: the sentence goes on in the next line.
    QVERIFY(lines[8].endsWith("second column.  Then click the "));
    QVERIFY(lines[9].startsWith("corresponding Calculate to find"));
    for (const int empty : {2, 5, 7}) QVERIFY(lines[empty].isEmpty());
  }

  // The real box: modal, one OK button, the information icon; closing it
  // leaves the window as it was.
  void realBoxIsModalWithOneOkButton() {
    // An empty hook lets the real box open, so nothing is recorded in boxes and the test has to
    // look at the widget.
    SetMessageBoxHook({});
    calculate("100", "1000");
    const WindowState before = windowState();
    QString seenTitle;
    // The starting values differ from the expected ones, so the checks fail if the timer finds no
    // box.
    QMessageBox::Icon seenIcon = QMessageBox::NoIcon;
    int buttons = -1;
    bool modal = false;
    // Has to be queued before the trigger, which does not return while the box is open. The timer
    // fires in the box's own event loop.
    QTimer::singleShot(0, form.get(), [&] {
      auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      if (!box) return;
      seenTitle = box->windowTitle();
      seenIcon = box->icon();
      buttons = box->buttons().size();
      modal = box->isModal();
      // Closes the box; without this click the trigger below would keep waiting.
      box->button(QMessageBox::Ok)->click();
    });
    form->findChild<QAction*>("mnuEquationsItem")->trigger();
    QCOMPARE(seenTitle, QStringLiteral("KVG3310/KVG3320 Equations"));
    QCOMPARE(seenIcon, QMessageBox::Information);
    QCOMPARE(buttons, 1);
    QVERIFY(modal);
    QCOMPARE(windowState(), before);
  }
};

}  // namespace kvg

// With Qt Widgets in use this makes a QApplication before the tests run. The moc file is included
// below because the Q_OBJECT class is declared in this source file.
QTEST_MAIN(kvg::CommandsTest)
#include "commands_test.moc"
