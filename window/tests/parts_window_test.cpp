// The Parts window: opened from the third menu item, it shows the Parts
// table for the calculator's inputs and its own, and leaves the calculator
// as it was.
#include <algorithm>
#include <QAccessible>
#include <QAction>
#include <QClipboard>
#include <QComboBox>
#include <QDialog>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QScrollBar>
#include <QTableWidget>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>
#include <array>

#include "form/hidden_inputs.h"
#include "form/input_limits.h"
#include "form/parts_table.h"
#include "form/parts_texts.h"
#include "window/filled_shape.h"
#include "window/parts_window.h"
#include "window/tests/window_fixture.h"

namespace kvg {
namespace {

namespace parts = form::parts;

// A string_view need not end in a null character, so its length is passed along. The bytes are
// decoded as UTF-8.
QString Text(std::string_view text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }

// The companion's inputs as typed, in kInputs' order, and the series chosen.
struct Typed {
  // Indexed like parts::kInputs, so parts::kPeak, parts::kStock and the others pick the same entry
  // in both. RequestFrom takes the texts in this order.
  std::array<QString, parts::kInputCount> texts;
  // This is the index in the series combo box, one more than the index in kAllSeries: 3 stands for
  // kAllSeries[2].
  int series = 0;  // 0: all
};

// Takes the start text of each input from the same table the window is compared with. A test that
// types nothing into the Parts boxes expects the window to show the result of these.
Typed Defaults() {
  Typed typed;
  for (std::size_t i = 0; i < parts::kInputCount; ++i) typed.texts[i] = Text(parts::kInputs[i].start);
  return typed;
}

// What the window must show, from the core and the table alone.
parts::PartsTable Expected(const QString& current, const QString& capacity, const Typed& typed) {
  // These strings own what the views below point at, so they must stay in place and unchanged
  // until TabulateRequest has returned.
  std::array<std::string, parts::kInputCount> texts;
  std::array<std::string_view, parts::kInputCount> views;
  // The assignment runs from right to left: the string is stored in texts[i] first, and the view
  // is then taken of that stored string. A view of the temporary from toStdString would dangle
  // after the statement.
  for (std::size_t i = 0; i < texts.size(); ++i) views[i] = texts[i] = typed.texts[i].toStdString();
  const std::string i = current.toStdString();
  const std::string c = capacity.toStdString();
  // Choice 0 has no entry in kAllSeries, so it becomes nullopt, which leaves the series
  // unrestricted. The cast and the subtraction are reached only for 1 and up.
  const std::optional<Series> only =
      typed.series ? std::optional(kAllSeries[static_cast<std::size_t>(typed.series - 1)]) : std::nullopt;
  // The expected table comes from the form library and not from literals. Comparing it with the
  // window proves that the window shows what the library computes. The figures themselves are
  // pinned by literals, mainly in copiesTheTableAsTabSeparatedText.
  return form::TabulateRequest(parts::RequestFrom(i, c, views, only));
}

// All a table says, as one text.
std::string Everything(const parts::PartsTable& table) {
  // The result is compared only for being different, so it need not be readable or possible to
  // split up again. The parts appended here are joined to the copied form so that a change in just
  // one of them still counts.
  std::string all = parts::TabSeparated(table) + table.idealResistor + "|" + table.failure;
  for (const parts::Cell& cell : table.accuracy) all += "|" + cell.text;
  for (const std::string& note : table.notes) all += "|" + note;
  return all;
}

// Every text of the calculator's client area and what of it is shown.
QMap<QString, QString> CalculatorState(const Form1* form) {
  // Keyed by object name, so two states can be compared whole with one QCOMPARE, which fails on a
  // changed text as well as on a widget that appeared or went. Only the central widget is
  // searched, which leaves out the menu bar.
  QMap<QString, QString> state;
  for (const QWidget* widget : form->centralWidget()->findChildren<QWidget*>()) {
    QString text;
    // The casts are tried one after another, and a cast that does not match gives null. A widget
    // of none of these kinds keeps an empty text but is still recorded, so a change in whether it
    // is shown is noticed.
    if (const auto* label = qobject_cast<const QLabel*>(widget)) text = label->text();
    if (const auto* box = qobject_cast<const QLineEdit*>(widget)) text = box->text();
    if (const auto* list = qobject_cast<const QComboBox*>(widget)) text = list->currentText();
    // A bar has no text, so its width stands for what it shows.
    if (const auto* bar = qobject_cast<const FilledShape*>(widget)) text = QString::number(bar->Width());
    // isVisibleTo asks whether the widget would show if the form did. Unlike isVisible, it gives
    // the same answer whether or not the form is on the screen.
    state[widget->objectName()] = text + (widget->isVisibleTo(form) ? " [shown]" : " [hidden]");
  }
  return state;
}

}  // namespace

// Most tests here type into the calculator, open Parts, build the table they expect with Expected
// from the same texts, and hand it to expectShows, which compares it with the window piece by
// piece. The fixture supplies the form, the typing helpers and the list of message boxes raised.
// Where placement, focus or size matters, the window is first waited for or made active.
class PartsWindowTest : public FormFixture {
  Q_OBJECT

  QAction* partsItem() const { return Control<QAction>(form.get(), QStringLiteral("mnuPartsItem")); }
  // Triggers the menu action directly, so it works without the calculator being shown or active.
  // The dialog is made by the first trigger, so this has to run before parts(), part() or table()
  // is used.
  QDialog* openParts() {
    partsItem()->trigger();
    return Control<QDialog>(form.get(), QStringLiteral("PartsWindow"));
  }
  // Parts for 100 mA and 1000 mAh, open and on the screen; null when it never shows.
  QDialog* openShown() {
    type(QStringLiteral("ImaxTxt"), QStringLiteral("100"));
    type(QStringLiteral("BattCapTxt"), QStringLiteral("1000"));
    QDialog* window = openParts();
    // Sizes, positions and isVisible mean something only once the window is really on the screen,
    // so tests that measure come through here and check the result for null.
    return QTest::qWaitForWindowExposed(window) ? window : nullptr;
  }
  // Looks the dialog up without opening it. It still finds the window after close(), which hides
  // the dialog and does not delete it.
  QDialog* parts() const { return Control<QDialog>(form.get(), QStringLiteral("PartsWindow")); }
  // T may be left out where a plain QWidget is enough, as for setting the focus or asking whether
  // something is hidden.
  template <typename T = QWidget>
  T* part(std::string_view name) const {
    return Control<T>(parts(), Text(name));
  }
  QTableWidget* table() const { return part<QTableWidget>(parts::kTableName); }
  QString cellText(int row, int column) const {
    const QTableWidgetItem* cell = table()->item(row, column);
    return cell ? cell->text() : QStringLiteral("<no cell>");
  }
  // Types through key events, as a user would, so the window's handling of edits runs. The old
  // text is selected first and is replaced by what is typed.
  void typeInParts(std::size_t input, const QString& text) {
    auto* box = part<QLineEdit>(parts::kInputs[input].name);
    box->selectAll();
    // keyClicks with an empty text would send no key and leave the old text standing, so the
    // selection is deleted instead.
    if (text.isEmpty()) QTest::keyClick(box, Qt::Key_Delete);
    else QTest::keyClicks(box, text);
    // The box must hold the text exactly as typed. A failed QCOMPARE returns from this helper
    // only: the calling test is marked as failed but runs on.
    QCOMPARE(box->text(), text);
  }

  // Every cell, heading, the ideal line, the budget, the notes and the failure.
  void expectShows(const parts::PartsTable& expected) {
    QCOMPARE(table()->columnCount(), static_cast<int>(parts::kColumns.size()));
    // The counts are compared before the cells. A mismatch returns here, so the loops below do not
    // run against a table of another size.
    QCOMPARE(table()->rowCount(), static_cast<int>(expected.rows.size()));
    for (std::size_t r = 0; r < expected.rows.size(); ++r)
      for (std::size_t c = 0; c < parts::kColumns.size(); ++c) {
        const parts::Cell& cell = expected.rows[r].cells[c];
        // This checks the expected table itself: its cells must stand in the order of kColumns, or
        // the comparison by column index below would pair the wrong ones.
        QCOMPARE(cell.key, parts::kColumns[c].key);
        QCOMPARE(cellText(static_cast<int>(r), static_cast<int>(c)), QString::fromStdString(cell.text));
      }
    // The first cell describes its row with its mark in words.
    for (std::size_t r = 0; r < expected.rows.size(); ++r) {
      // The item can be used without a null check, because a missing cell in column 0 would
      // already have failed as "<no cell>" in the loop above and returned.
      QCOMPARE(table()->item(static_cast<int>(r), 0)->data(Qt::AccessibleDescriptionRole).toString(),
               QString::fromStdString(parts::RowName(expected.rows[r])));
    }
    // Without a sized table there is no ideal resistor. The line keeps its caption and shows kNone
    // in place of the figure.
    const QString ideal = expected.sized ? QString::fromStdString(expected.idealResistor) : Text(parts::kNone);
    QCOMPARE(part<QLabel>(parts::kIdealName)->text(), Text(parts::kIdealResistorCaption) + ideal);
    for (const parts::BudgetFigure& figure : parts::kBudgetFigures) {
      // The budget lines are fixed, while the accuracy cells depend on the inputs. A figure whose
      // key is not among the cells must still have its line, with kNone as its text.
      const auto cell = std::ranges::find(expected.accuracy, figure.key, &parts::Cell::key);
      const std::string shown = cell == expected.accuracy.end() ? std::string(parts::kNone) : cell->text;
      QCOMPARE(part<QLabel>(figure.name)->text(),
               QString::fromStdString(parts::BudgetLine(parts::AccuracyColumn(figure.key), shown)));
    }
    // The order matters: warnings about hidden characters come before the notes, one per line.
    // With neither, the expected text is empty.
    QStringList notes;
    for (const std::string& warning : expected.hidden) notes << QString::fromStdString(warning);
    for (const std::string& note : expected.notes) notes << QString::fromStdString(note);
    QCOMPARE(part<QLabel>(parts::kNotesName)->text(), notes.join('\n'));
    auto* failure = part<QLabel>(parts::kFailureName);
    // There are three cases: a sized table needs no explanation, an unsized one without a failure
    // says there is nothing to size, and otherwise the failure itself is shown. Fault messages
    // follow on lines of their own, so even a sized table can have text here, as when only the
    // peak current is bad.
    QString why = expected.sized           ? QString()
                  : expected.failure.empty() ? Text(parts::kNothingToSize)
                                             : QString::fromStdString(expected.failure);
    for (const parts::Fault& fault : expected.faults) {
      why += (why.isEmpty() ? "" : "\n") + QString::fromStdString(fault.message);
    }
    QCOMPARE(failure->text(), why);
    // isHidden tells whether the label itself was hidden, so the check also holds when the window
    // is not on the screen.
    QCOMPARE(failure->isHidden(), why.isEmpty());
    auto* recommendation = part<QLabel>(parts::kRecommendationName);
    // The text is compared only when there is a recommendation; otherwise it is enough that the
    // label is hidden.
    QCOMPARE(recommendation->isHidden(), expected.recommendation.empty());
    if (!expected.recommendation.empty()) {
      QCOMPARE(recommendation->text(),
               Text(parts::kRecommendationCaption) + QString::fromStdString(expected.recommendation));
    }
    // Each box carries its own fault as its accessible description. An input without a fault must
    // have an empty one, which also proves that the message of an earlier, mended fault was
    // cleared. Should an input have several faults, the last is the one expected.
    for (const parts::Input& input : parts::kInputs) {
      QString fault;
      for (const parts::Fault& f : expected.faults)
        if (f.input == input.key) fault = QString::fromStdString(f.message);
      QCOMPARE(part<QLineEdit>(input.name)->accessibleDescription(), fault);
    }
    // Parts explains itself within its window, so no message box may be left over. A test that
    // provokes the calculator's own warning has to take it off the list before calling
    // expectShows.
    QCOMPARE(boxes.size(), 0);
  }

  // No text the window shows holds an infinity or a NaN.
  void expectOnlyFiniteTexts() {
    // The word boundaries keep a word such as "information" from matching "inf". The pattern is
    // static, so it is built once and used for each call.
    static const QRegularExpression notFinite(QStringLiteral("\\b(inf|nan|infinity)\\b"),
                                              QRegularExpression::CaseInsensitiveOption);
    QStringList shown;
    // Hidden labels are searched too, so a bad figure cannot wait in one until it is next shown.
    for (const QLabel* label : parts()->findChildren<QLabel*>()) shown << label->text();
    for (int r = 0; r < table()->rowCount(); ++r)
      for (int c = 0; c < table()->columnCount(); ++c) shown << cellText(r, c);
    for (const QString& text : shown) QVERIFY2(!notFinite.match(text).hasMatch(), qPrintable(text));
  }

 private slots:
  // QtTest calls init before and cleanup after every test function, and again for every row of its
  // data, so each row starts with a fresh form and no Parts window.
  void init() { openForm(); }
  void cleanup() { closeForm(); }

  // QtTest runs the private slots as tests in the order declared here. A slot whose name ends in
  // _data is not a test: it fills the rows for the slot of the same name without that ending.
  void opensOneWindowOnFirstUse_data();
  void opensOneWindowOnFirstUse();
  void showsTheTableForTheCalculatorsInputs_data();
  void showsTheTableForTheCalculatorsInputs();
  void headingsAreTheColumnsWithTheirUnits();
  void followsTheCalculatorAndItsOwnInputs_data();
  void followsTheCalculatorAndItsOwnInputs();
  void failsWithTheCalculatorsOwnWarning_data();
  void failsWithTheCalculatorsOwnWarning();
  void badInputsAreExplainedInTheWindow_data();
  void pastedHiddenCharacterIsWarnedOf_data();
  void pastedHiddenCharacterIsWarnedOf();
  void badInputsAreExplainedInTheWindow();
  void leavesTheCalculatorAsItWas();
  void opensALibraryOfAnyLengthFromAFile();
  void copiesTheTableAsTabSeparatedText_data();
  void copiesTheTableAsTabSeparatedText();
  void everyControlIsNamedForAScreenReader();
  void keyboardReachesEveryInputAndEscapeCloses();
  void closingTheCalculatorEndsTheProgramWithPartsOpen();
  void standsBesideTheCalculatorWhereThereIsRoom_data();
  void standsBesideTheCalculatorWhereThereIsRoom();
  void standsClearOfTheCalculatorsInputs_data();
  void standsClearOfTheCalculatorsInputs();
  void opensClearOfTheCalculatorsInputs();
  void heightFollowsItsRows_data();
  void heightFollowsItsRows();
  void captionsTakeUniqueAltLettersAndTabFollowsTheLayout();
  void aFaultIsShownAtItsBox_data();
  void aFaultIsShownAtItsBox();
  void aCutPasteIsSaidAtItsBox_data();
  void aCutPasteIsSaidAtItsBox();
};

void PartsWindowTest::opensOneWindowOnFirstUse_data() {
  QTest::addColumn<QString>("how");
  QTest::newRow("Alt+P") << "key";
  QTest::newRow("click on the menu bar") << "click";
  QTest::newRow("trigger") << "trigger";
}

void PartsWindowTest::opensOneWindowOnFirstUse() {
  QFETCH(QString, how);
  // Shortcuts and focus need an active window, so the form is shown and activated before any key
  // is sent.
  QVERIFY(ShowActive(form.get()));
  // Made on first use only: the calculator opens without it.
  QCOMPARE(form->findChildren<QDialog*>().size(), 0);
  // The second pass must find the window made by the first, so the count stays 1.
  for (int time = 0; time < 2; ++time) {
    if (how == QLatin1String("key")) {
      // The key goes to the box where the user would be typing, so Alt+P has to work from there
      // and not just with the menu bar focused.
      QTest::keyClick(control(QStringLiteral("ImaxTxt")), Qt::Key_P, Qt::AltModifier);
    } else if (how == QLatin1String("click")) {
      QMenuBar* bar = form->menuBar();
      // actionGeometry is in the menu bar's own coordinates, the ones mouseClick expects for that
      // widget.
      QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(partsItem()).center());
    } else {
      partsItem()->trigger();
    }
    QCOMPARE(form->findChildren<QDialog*>().size(), 1);
  }
  QDialog* window = parts();
  QVERIFY(window->isVisible());
  // The window must not be modal, or the calculator could not be used while Parts is open and
  // there would be nothing to follow.
  QVERIFY(!window->isModal());
  QCOMPARE(QApplication::activeModalWidget(), nullptr);
  QCOMPARE(window->windowTitle(), QStringLiteral("Parts"));
  // No menu may be left hanging open: the item opens the window directly.
  QCOMPARE(QApplication::activePopupWidget(), nullptr);
  // Closed and opened again, it is the same window.
  window->close();
  QVERIFY(!window->isVisible());
  partsItem()->trigger();
  // The pointers are compared, so a new window that merely looks the same would fail.
  QCOMPARE(parts(), window);
  QVERIFY(window->isVisible());
  QCOMPARE(boxes.size(), 0);
}

void PartsWindowTest::showsTheTableForTheCalculatorsInputs_data() {
  QTest::addColumn<QString>("current");
  QTest::addColumn<QString>("capacity");
  QTest::newRow("100 mA, 1000 mAh: register breaks above") << "100" << "1000";
  QTest::newRow("100 mA, 10 mAh: current breaks above") << "100" << "10";
  QTest::newRow("an ideal resistor of exactly 100 mOhm") << "500" << "100";
  QTest::newRow("a large battery") << "2000" << "100000";
}

void PartsWindowTest::showsTheTableForTheCalculatorsInputs() {
  QFETCH(QString, current);
  QFETCH(QString, capacity);
  type(QStringLiteral("ImaxTxt"), current);
  type(QStringLiteral("BattCapTxt"), capacity);
  openParts();
  const parts::PartsTable expected = Expected(current, capacity, Defaults());
  // Checked on the expected table first. expectShows would also pass if both sides were unsized
  // and empty, and the row would then prove little.
  QVERIFY(expected.sized);
  QCOMPARE(expected.rows.size(), 8u);
  expectShows(expected);
  expectOnlyFiniteTexts();
}

void PartsWindowTest::headingsAreTheColumnsWithTheirUnits() {
  openParts();
  QStringList headings;
  for (int c = 0; c < table()->columnCount(); ++c) headings << table()->horizontalHeaderItem(c)->text();
  QCOMPARE(headings.size(), 25);
  QCOMPARE(headings[0], QStringLiteral("Series"));
  QCOMPARE(headings[2], QStringLiteral("Part"));
  // The line break in a heading parts the name from its unit. The copied text and the screen
  // reader get the same heading on one line.
  QCOMPARE(headings[3], QStringLiteral("Resistor\n(mOhm)"));
  QCOMPARE(headings[4], QStringLiteral("M"));
  QCOMPARE(headings[7], QStringLiteral("Full Scale ACR\n(mAh)"));
  QCOMPARE(headings[10], QStringLiteral("Current Margin\n(%)"));
  QCOMPARE(headings[19], QStringLiteral("Worst Case\n(%)"));
  QCOMPARE(headings[22], QStringLiteral("Recommended"));
  QCOMPARE(headings[24], QStringLiteral("Breaks"));
  // A child of a hidden window reports itself as not visible, so the header is only held to be
  // visible while the window is.
  QVERIFY(table()->horizontalHeader()->isVisible() || !parts()->isVisible());
}

void PartsWindowTest::followsTheCalculatorAndItsOwnInputs_data() {
  QTest::addColumn<QString>("box");        // the calculator's, or "Parts" and an input's index
  QTest::addColumn<QString>("text");
  QTest::newRow("the current") << "ImaxTxt" << "250";
  QTest::newRow("the capacity") << "BattCapTxt" << "3000";
  QTest::newRow("the capacity emptied") << "BattCapTxt" << "";
  QTest::newRow("a peak current") << "0" << "180";
  QTest::newRow("the tolerance") << "1" << "0.5";
  QTest::newRow("the TCR") << "2" << "100";
  QTest::newRow("the lowest temperature") << "3" << "-40";
  QTest::newRow("the highest temperature") << "4" << "85";
  // For 100 mA and 1000 mAh the ideal is 278.53 mOhm, so 250 and 270 lie below it and 300 above.
  QTest::newRow("a stock list") << "5" << "250, 270,300";
  // Both values lie above the ideal of 278.53 mOhm, which leaves the stock without a part below.
  QTest::newRow("a stock list with nothing below") << "5" << "330,390";
  QTest::newRow("E96 only") << "series" << "3";
}

void PartsWindowTest::followsTheCalculatorAndItsOwnInputs() {
  QFETCH(QString, box);
  QFETCH(QString, text);
  type(QStringLiteral("ImaxTxt"), QStringLiteral("100"));
  type(QStringLiteral("BattCapTxt"), QStringLiteral("1000"));
  openParts();
  QString current = QStringLiteral("100");
  QString capacity = QStringLiteral("1000");
  Typed typed = Defaults();
  const parts::PartsTable before = Expected(current, capacity, typed);
  // The starting state is compared too, so what is checked after the edit is known to come from
  // that edit.
  expectShows(before);
  if (box == QLatin1String("ImaxTxt") || box == QLatin1String("BattCapTxt")) {
    // Typed into the calculator while Parts is already open: the table has to follow without being
    // opened again.
    type(box, text);
    (box == QLatin1String("ImaxTxt") ? current : capacity) = text;
  } else if (box == QLatin1String("series")) {
    typed.series = text.toInt();
    part<QComboBox>(parts::kSeriesName)->setCurrentIndex(typed.series);
  } else {
    // The remaining rows give the input's index as text, "0" for the peak up to "5" for the stock.
    const auto input = static_cast<std::size_t>(box.toInt());
    typeInParts(input, text);
    typed.texts[input] = text;
  }
  const parts::PartsTable after = Expected(current, capacity, typed);
  QVERIFY(Everything(after) != Everything(before));  // else the row proves nothing
  expectShows(after);
  expectOnlyFiniteTexts();
}

void PartsWindowTest::failsWithTheCalculatorsOwnWarning_data() {
  QTest::addColumn<QString>("current");
  QTest::addColumn<QString>("capacity");
  QTest::newRow("a current of 0.0") << "0.0" << "1000";
  QTest::newRow("a current beyond the double range") << "1e999" << "1000";
  QTest::newRow("a capacity beyond the double range") << "100" << "1e999";
  QTest::newRow("a huge current") << "100000000" << "1000";
}

void PartsWindowTest::failsWithTheCalculatorsOwnWarning() {
  QFETCH(QString, current);
  QFETCH(QString, capacity);
  // Parts is opened before the calculation, so the warning must reach a window that is already
  // there.
  openParts();
  calculate(current, capacity);
  QCOMPARE(boxes.size(), 1);
  // takeFirst also empties the list, which expectShows needs, since it ends by requiring that no
  // message box is left.
  const QString warning = boxes.takeFirst().text;
  QVERIFY(!warning.isEmpty());
  // Both places must use the same words, so the expected text is the one the message box really
  // showed and not a copy written here.
  QCOMPARE(part<QLabel>(parts::kFailureName)->text(), warning);
  QCOMPARE(table()->rowCount(), 0);
  expectShows(Expected(current, capacity, Defaults()));
  expectOnlyFiniteTexts();
}

void PartsWindowTest::badInputsAreExplainedInTheWindow_data() {
  QTest::addColumn<int>("input");
  QTest::addColumn<QString>("text");
  QTest::addColumn<QString>("explanation");
  // The index is converted to int because the column was declared as int, and QtTest insists that
  // the data and QFETCH use the declared type.
  QTest::newRow("a peak that is no number") << int(parts::kPeak) << "abc"
                                            << "A peak current of \"abc\" mA is not a number. Enter a number.";
  QTest::newRow("a negative tolerance") << int(parts::kTolerance) << "-1"
                                        << "A tolerance of -1 % is below 0. Enter 0 or more.";
  // Only the lowest temperature is changed; the 60 in the message is the start value of the
  // highest.
  QTest::newRow("the range upside down") << int(parts::kTmin) << "70"
                                         << "The lowest temperature, 70 C, is above the highest, 60 C. Enter the "
                                            "range from its lowest to its highest.";
  QTest::newRow("a stock value too large to measure") << int(parts::kStock) << "1e306"
                                                     << "A stock value of 1E+306 mOhm is too large: its maximum "
                                                        "current rounds to 0 mA. Enter a smaller value.";
  // 1e200 fits a double, but its square, 1e400, is beyond the largest double of about 1.8e308.
  QTest::newRow("a peak too large for its power") << int(parts::kPeak) << "1e200"
                                                  << "A peak current of 1e200 mA is too large to give the power in "
                                                     "its resistor. Enter a smaller peak current.";
  // 1e999 is itself past the double range, so it is quoted as typed, while a value that could be
  // read is not.
  QTest::newRow("a TCR beyond the double range") << int(parts::kTcr) << "1e999"
                                                 << "A temperature coefficient of \"1e999\" ppm/C is too large to "
                                                    "compute with. Enter a smaller one.";
}

void PartsWindowTest::badInputsAreExplainedInTheWindow() {
  QFETCH(int, input);
  QFETCH(QString, text);
  QFETCH(QString, explanation);
  type(QStringLiteral("ImaxTxt"), QStringLiteral("100"));
  type(QStringLiteral("BattCapTxt"), QStringLiteral("1000"));
  openParts();
  typeInParts(static_cast<std::size_t>(input), text);
  QCOMPARE(part<QLabel>(parts::kFailureName)->text(), explanation);
  // Only what hangs on the input is blanked: every series row stays, without a verdict unless the stock was at fault.
  QCOMPARE(table()->rowCount(), 8);
  // The column is found by its key, so this index does not depend on where "Fits" stands among the
  // columns.
  const int fits = static_cast<int>(std::find_if(parts::kColumns.begin(), parts::kColumns.end(),
                                                 [](const parts::Column& c) { return c.key == "Fits"; }) -
                                    parts::kColumns.begin());
  QCOMPARE(table()->item(0, 3)->text(), QStringLiteral("270"));
  // A bad tolerance, temperature, TCR or peak leaves the verdict unknown, shown as "-". A bad
  // stock value has no bearing on a series part, so that row keeps its "yes".
  QCOMPARE(table()->item(0, fits)->text(), input == int(parts::kStock) ? QStringLiteral("yes") : QStringLiteral("-"));
  Typed typed = Defaults();
  typed.texts[static_cast<std::size_t>(input)] = text;
  expectShows(Expected(QStringLiteral("100"), QStringLiteral("1000"), typed));
  expectOnlyFiniteTexts();
  // Mended, the table is back.
  typeInParts(static_cast<std::size_t>(input), Text(parts::kInputs[static_cast<std::size_t>(input)].start));
  QCOMPARE(table()->rowCount(), 8);
  QVERIFY(part<QLabel>(parts::kFailureName)->isHidden());
}

void PartsWindowTest::pastedHiddenCharacterIsWarnedOf_data() {
  QTest::addColumn<int>("input");
  QTest::addColumn<QString>("pasted");
  QTest::addColumn<QString>("readsAs");
  QTest::addColumn<QString>("quoted");
  // U+200B, the zero width space, stands between 1 and 5. On the screen the text looks like 15,
  // but reading stops at the hidden character and gives 1.
  QTest::newRow("tolerance") << int(parts::kTolerance) << QStringLiteral("1\u200b5") << "1"
                             << "A tolerance of 1\\u200b5 % reads as 1 %";
  // The library leaves out a value that is no number, with a note.
  QTest::newRow("stock value") << int(parts::kStock) << QStringLiteral("250,300\ufeff") << "250"
                               << "A stock value of 300\\ufeff mOhm reads as 300 mOhm";
  // U+2069 closes a directional isolate and has no shape of its own, so the box seems to hold
  // plain 200.
  QTest::newRow("peak") << int(parts::kPeak) << QStringLiteral("200\u2069") << "200"
                        << "A peak current of 200\\u2069 mA reads as 200 mA";
}

// A pasted text that hides a character: the table is that of the number it
// reads as, and the window says so above its notes.
void PartsWindowTest::pastedHiddenCharacterIsWarnedOf() {
  QFETCH(int, input);
  QFETCH(QString, pasted);
  QFETCH(QString, readsAs);
  QFETCH(QString, quoted);
  type(QStringLiteral("ImaxTxt"), QStringLiteral("100"));
  type(QStringLiteral("BattCapTxt"), QStringLiteral("1000"));
  openParts();
  auto* box = part<QLineEdit>(parts::kInputs[static_cast<std::size_t>(input)].name);
  box->setFocus();
  box->selectAll();
  // The text goes in through the clipboard and the paste key, the usual way for such a character
  // to arrive.
  QGuiApplication::clipboard()->setText(pasted);
  QTest::keySequence(box, QKeySequence::Paste);
  // The box keeps the hidden character; it is not quietly dropped, or there would be nothing to
  // warn of.
  QCOMPARE(box->text(), pasted);

  Typed typed = Defaults();
  typed.texts[static_cast<std::size_t>(input)] = pasted;
  const parts::PartsTable shown = Expected(QStringLiteral("100"), QStringLiteral("1000"), typed);
  expectShows(shown);
  typed.texts[static_cast<std::size_t>(input)] = readsAs;
  const parts::PartsTable plain = Expected(QStringLiteral("100"), QStringLiteral("1000"), typed);
  // The rows and figures are those of what it reads as; the copied inputs show the code, and notes differ.
  parts::PartsTable rows = shown, plainRows = plain;
  // The contexts must differ, because the copied inputs write the hidden character as its code.
  // Only then is the context levelled and the notes cleared, so that the comparison below is about
  // rows and figures alone.
  QVERIFY(rows.context != plainRows.context);
  rows.context = plainRows.context;
  rows.notes.clear();
  plainRows.notes.clear();
  QCOMPARE(parts::TabSeparated(rows), parts::TabSeparated(plainRows));
  QCOMPARE(shown.failure, plain.failure);
  const QString notes = part<QLabel>(parts::kNotesName)->text();
  const QString words = QStringLiteral(" holds a character that does not show, written here as its code, and");
  QVERIFY2(notes.startsWith(QString(quoted).replace(QStringLiteral(" reads as"), words + " reads as")),
           qPrintable(notes));
  QVERIFY(part<QLabel>(parts::kNotesName)->isVisible());
}

// A library read from a file is sized whole, past the box's bound, until the box is typed in.
void PartsWindowTest::opensALibraryOfAnyLengthFromAFile() {
  type(QStringLiteral("ImaxTxt"), QStringLiteral("100"));
  type(QStringLiteral("BattCapTxt"), QStringLiteral("1000"));
  // OpenLibrary belongs to PartsWindow, so the QDialog found by name has to be cast first.
  auto* window = qobject_cast<PartsWindow*>(openParts());
  QVERIFY(window);
  QTemporaryDir folder;
  QVERIFY(folder.isValid());
  const QString path = folder.filePath(QStringLiteral("stock.csv"));
  // The heading gives the unit as ohms, so 0.3 and 0.27 are 300 and 270 mOhm, one above and one
  // below the ideal of 278.53.
  QByteArray library = "MPN,Resistance (Ohms),Power (Watts)\n";
  for (int i = 0; i < 3000; ++i) library += "RL-" + QByteArray::number(i) + ",0.3,0.25W\n";  // past 32,767 bytes
  library += "BELOW-270,0.27,0.25W\n";
  QFile file(path);
  QVERIFY(file.open(QIODevice::WriteOnly));
  file.write(library);
  // Closing writes out what is still buffered, so the window reads the whole file.
  file.close();
  // The shortest line has 15 bytes, so 3000 of them make at least 45,000. This check keeps the
  // test meaningful should the bound be raised.
  QVERIFY(library.size() > input::kMaxTextLength);

  QVERIFY(window->OpenLibrary(path));
  // The box shows the file's name without its folder, and not its contents, which would not fit
  // the bound.
  QCOMPARE(part<QLineEdit>(parts::kInputs[parts::kStock].name)->text(), QStringLiteral("stock.csv"));
  const QList<QTableWidgetItem*> found = table()->findItems(QStringLiteral("BELOW-270"), Qt::MatchExactly);
  QCOMPARE(found.size(), 1);
  QCOMPARE(table()->rowCount(), 8 + 1 + 3000);  // the series, the part below and every row of the value above
  QVERIFY(part<QLabel>(parts::kRecommendationName)->text().contains(QStringLiteral("stock part BELOW-270 of 270 mOhm")));
  // Typing in the box takes over from the file.
  typeInParts(parts::kStock, QStringLiteral("250"));
  // The file's 3001 stock rows are gone, and 250 alone adds one row to the eight of the series.
  QCOMPARE(table()->rowCount(), 9);
  // A file that cannot be opened is reported by the return value.
  QVERIFY(!window->OpenLibrary(folder.filePath(QStringLiteral("missing.csv"))));
}

// Whatever the companion is given, the calculator shows what it showed.
void PartsWindowTest::leavesTheCalculatorAsItWas() {
  calculate(QStringLiteral("100"), QStringLiteral("1000"));
  const QMap<QString, QString> before = CalculatorState(form.get());
  // Pins one known entry, so the comparison at the end cannot succeed on two empty states.
  QCOMPARE(before.value(QStringLiteral("SnsRCalcLbl")), QStringLiteral("Sense Resistor (mOhm): 278.53 [shown]"));
  openParts();
  typeInParts(parts::kPeak, QStringLiteral("180"));
  // 1e-320 is a subnormal double, close to the smallest that can be held. It is typed and then
  // replaced, to show that an extreme value leaves no trace in the calculator.
  typeInParts(parts::kStock, QStringLiteral("1e-320"));
  typeInParts(parts::kStock, QStringLiteral("250"));
  part<QComboBox>(parts::kSeriesName)->setCurrentIndex(1);
  part<QPushButton>(parts::kCopyName)->click();
  parts()->close();
  // Closing and opening again is part of the test, so the state is compared with Parts back on the
  // screen.
  partsItem()->trigger();
  QCOMPARE(CalculatorState(form.get()), before);
  QCOMPARE(boxes.size(), 0);
}

void PartsWindowTest::copiesTheTableAsTabSeparatedText_data() {
  QTest::addColumn<bool>("byKey");
  QTest::newRow("the Copy button") << false;
  QTest::newRow("Ctrl+C in the table") << true;
}

void PartsWindowTest::copiesTheTableAsTabSeparatedText() {
  QFETCH(bool, byKey);
  type(QStringLiteral("ImaxTxt"), QStringLiteral("100"));
  type(QStringLiteral("BattCapTxt"), QStringLiteral("1000"));
  openParts();
  // Cleared first, so text left by an earlier row or test cannot pass for a copy.
  QGuiApplication::clipboard()->clear();
  if (byKey) {
    table()->setFocus();
    // Just one cell is current, yet Ctrl+C must copy the whole table with its context, the same
    // text as the button gives.
    table()->setCurrentCell(1, 2);
    QTest::keyClick(table(), Qt::Key_C, Qt::ControlModifier);
  } else {
    QTest::mouseClick(part<QPushButton>(parts::kCopyName), Qt::LeftButton);
  }
  const QString copied = QGuiApplication::clipboard()->text();
  QCOMPARE(copied, QString::fromStdString(parts::TabSeparated(Expected("100", "1000", Defaults()))));
  // The context first: the inputs, the ideal, the recommendation and the budget, a caption and its text a line.
  const QStringList context = copied.section(QStringLiteral("\n\n"), 0, 0).split('\n');
  // An empty line parts the copied text into the context before it and the table after it, so each
  // is cut out with section and counted by itself.
  QCOMPARE(context.size(), 17);
  QCOMPARE(context[0], QStringLiteral("Maximum Current (mA)\t100"));
  QCOMPARE(context[1], QStringLiteral("Battery Capacity (mAh)\t1000"));
  QCOMPARE(context[8], QStringLiteral("Ideal Sense Resistor (mOhm)\t278.53"));
  QVERIFY(context[10].startsWith(QStringLiteral("Recommendation\tBuy E24 270 mOhm at M = 128")));
  // This follows from the Worst Case of 1.225 % in the recommended row: 1.225 % of 1000 mAh is
  // 12.25 mAh.
  QCOMPARE(context[16], QStringLiteral("Charge Error (mAh)\t12.25"));
  const QStringList lines = copied.section(QStringLiteral("\n\n"), 1).split('\n');
  QCOMPARE(lines.size(), 10);  // the headings, eight rows and the end of the last line
  QCOMPARE(lines[0].split('\t').first(), QStringLiteral("Series"));
  QCOMPARE(lines[0].split('\t')[3], QStringLiteral("Resistor (mOhm)"));
  // Figures that can be checked by hand: a Full Scale ACR of 1031.59 is 3.16 % above the battery's
  // 1000 mAh, and 185.19 is 85.19 % above the 100 mA asked for, which is the Current Margin. The
  // "-" in third place is the Part, which a series value does not have.
  QCOMPARE(lines[1].split('\t'), QStringList({"E24", "below", "-", "270", "128", "185.19", "15.741", "1031.59",
                                               "96.94", "-3.06", "85.19", "3.16", "2.7", "2.7", "27", "0.05", "1",
                                               "50", "0.225", "1.225", "1.025", "12.25", "yes", "yes", "-"}));
  // A margin of -7.16 % is short of the 1.225 % needed, so the last column gives it as the reason
  // this row breaks. The first row has no such reason and shows "-".
  QCOMPARE(lines[2].split('\t').last(), QStringLiteral("register margin -7.16 % (1.225 % needed)"));
}

void PartsWindowTest::everyControlIsNamedForAScreenReader() {
  type(QStringLiteral("ImaxTxt"), QStringLiteral("100"));
  type(QStringLiteral("BattCapTxt"), QStringLiteral("1000"));
  QDialog* window = openParts();
  QCOMPARE(QAccessible::queryAccessibleInterface(window)->text(QAccessible::Name), QStringLiteral("Parts"));
  for (const parts::Input& input : parts::kInputs) {
    QAccessibleInterface* box = QAccessible::queryAccessibleInterface(part(input.name));
    QCOMPARE(box->text(QAccessible::Name), Text(input.accessibleName));
    QStringList labelledBy;
    for (const auto& relation : box->relations(QAccessible::Label)) labelledBy << relation.first->text(QAccessible::Name);
    // The box must be labelled by its caption and by nothing else, so the whole list is compared.
    QCOMPARE(labelledBy, QStringList({Text(input.caption)}));
  }
  for (QWidget* widget : window->findChildren<QWidget*>()) {
    // Only shown widgets that can take the focus and are direct children of the window are
    // checked. The inner widgets of the table and the combo box are passed over.
    if (widget->focusPolicy() == Qt::NoFocus || !widget->isVisibleTo(window) || widget->parent() != window) continue;
    QAccessibleInterface* shown = QAccessible::queryAccessibleInterface(widget);
    QVERIFY2(!shown->text(QAccessible::Name).isEmpty(), qPrintable(widget->objectName()));
  }
  QAccessibleInterface* grid = QAccessible::queryAccessibleInterface(table());
  QCOMPARE(grid->role(), QAccessible::Table);
  QCOMPARE(grid->text(QAccessible::Name), QStringLiteral("Candidate resistors"));
  QAccessibleTableInterface* cells = grid->tableInterface();
  QVERIFY(cells);
  QCOMPARE(cells->rowCount(), 8);
  for (int c = 0; c < cells->columnCount(); ++c) {
    QAccessibleInterface* cell = cells->cellAt(0, c);
    QVERIFY(cell);
    QCOMPARE(cell->text(QAccessible::Name), cellText(0, c));
    // The description stands on the first cell alone, so it is not compared for the other columns.
    if (c == 0) QCOMPARE(cell->text(QAccessible::Description), QStringLiteral("E24 below, recommended"));
    const QList<QAccessibleInterface*> headers = cell->tableCellInterface()->columnHeaderCells();
    QCOMPARE(headers.size(), 1);
    // The name has to be read before the loop below deletes the header cells.
    const QString heading = headers[0]->text(QAccessible::Name);
    // Qt makes the header cells afresh and hands them over; the cache deletes them.
    for (QAccessibleInterface* header : headers)
      QAccessible::deleteAccessibleInterface(QAccessible::registerAccessibleInterface(header));
    QCOMPARE(heading, QString::fromStdString(parts::Heading(parts::kColumns[static_cast<std::size_t>(c)], " ")));
  }
  // A failure is read as the window shows it.
  type(QStringLiteral("ImaxTxt"), QStringLiteral("0.0"));
  auto* failure = part<QLabel>(parts::kFailureName);
  QVERIFY(!failure->text().isEmpty());
  QCOMPARE(QAccessible::queryAccessibleInterface(failure)->text(QAccessible::Name), failure->text());
  QCOMPARE(QAccessible::queryAccessibleInterface(part(parts::kCopyName))->text(QAccessible::Name),
           QStringLiteral("Copy"));
}

void PartsWindowTest::keyboardReachesEveryInputAndEscapeCloses() {
  QVERIFY(ShowActive(form.get()));
  QDialog* window = openParts();
  QVERIFY(ShowActive(window));
  part(parts::kInputs[0].name)->setFocus();
  QStringList order;
  // There are ten stops, and the eleventh entry shows that Tab comes round to the first. It also
  // proves that Tab leaves the table instead of moving from cell to cell.
  for (int step = 0; step < 11; ++step) {
    order << QApplication::focusWidget()->objectName();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
  }
  QCOMPARE(order, QStringList({"PartsPeakTxt", "PartsToleranceTxt", "PartsTcrTxt", "PartsTminTxt", "PartsTmaxTxt",
                               "PartsStockTxt", "PartsOpenBtn", "PartsSeriesComb", "PartsTable", "PartsCopyBtn",
                               "PartsPeakTxt"}));
  // Enter in a box presses no button; Escape closes the window, from a box and from the table.
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
  // The last Tab moved the focus on to the tolerance box, so that is where Enter was pressed. In a
  // QDialog, Enter can press a default button, which is why it is tried.
  QVERIFY(window->isVisible());
  QTest::keyClick(table(), Qt::Key_Escape);
  QVERIFY(!window->isVisible());
  partsItem()->trigger();
  QVERIFY(window->isVisible());
  QTest::keyClick(part(parts::kInputs[parts::kTcr].name), Qt::Key_Escape);
  QVERIFY(!window->isVisible());
  QCOMPARE(boxes.size(), 0);
}

// The companion keeps no program alive: closing the calculator ends it.
void PartsWindowTest::closingTheCalculatorEndsTheProgramWithPartsOpen() {
  QVERIFY(ShowActive(form.get()));
  openParts();
  QVERIFY(QTest::qWaitForWindowExposed(parts()));
  QSignalSpy lastClosed(qApp, &QGuiApplication::lastWindowClosed);
  // The close is queued with a delay of 0 and so runs once exec has started its loop. Closed
  // before that, the form would have no running loop to end.
  QTimer::singleShot(0, form.get(), [this] { form->close(); });
  QTimer fallback;
  fallback.setSingleShot(true);
  // Should the program stay alive, this ends the loop after ten seconds with code 1, so the
  // comparison with 0 below fails instead of the test hanging.
  connect(&fallback, &QTimer::timeout, qApp, [] { QCoreApplication::exit(1); });
  fallback.start(10000);
  QCOMPARE(QApplication::exec(), 0);
  QCOMPARE(lastClosed.count(), 1);
}

void PartsWindowTest::standsBesideTheCalculatorWhereThereIsRoom_data() {
  QTest::addColumn<QRect>("calculator");
  QTest::addColumn<QSize>("size");
  QTest::addColumn<QRect>("screen");
  QTest::addColumn<bool>("placed");
  QTest::addColumn<QPoint>("at");
  const QRect screen(0, 0, 1920, 1200);
  QTest::newRow("right of it") << QRect(0, 0, 759, 603) << QSize(1027, 596) << screen << true << QPoint(759, 0);
  // 893 + 1027 = 1920, exactly the width of the screen.
  QTest::newRow("just fits on the right") << QRect(0, 0, 893, 603) << QSize(1027, 596) << screen << true
                                          << QPoint(893, 0);
  // 894 + 1027 = 1921 is one too many. Below, 603 + 596 = 1199 stays within the height of 1200.
  QTest::newRow("one pixel short on the right, so below")
      << QRect(0, 0, 894, 603) << QSize(1027, 596) << screen << true << QPoint(0, 603);
  // The screen starts at x 1920, so the place is 1920 + 759 = 2679, and the top stays level with
  // the calculator's at 100.
  QTest::newRow("on a second screen") << QRect(1920, 100, 759, 603) << QSize(1027, 596)
                                      << QRect(1920, 0, 2560, 1440) << true << QPoint(2679, 100);
  // To the right, 1259 + 1027 passes 1920; below, 903 + 596 passes 1200. No place is returned, so
  // the point in this row is not compared.
  QTest::newRow("no room on either side") << QRect(500, 300, 759, 603) << QSize(1027, 596) << screen << false
                                          << QPoint();
}

void PartsWindowTest::standsBesideTheCalculatorWhereThereIsRoom() {
  QFETCH(QRect, calculator);
  QFETCH(QSize, size);
  QFETCH(QRect, screen);
  QFETCH(bool, placed);
  QFETCH(QPoint, at);
  const std::optional<QPoint> place = PlaceBeside(calculator, size, screen);
  QCOMPARE(place.has_value(), placed);
  if (placed) QCOMPARE(*place, at);
}

void PartsWindowTest::standsClearOfTheCalculatorsInputs_data() {
  QTest::addColumn<QRect>("calculator");
  QTest::addColumn<QSize>("frame");
  QTest::addColumn<QRect>("screen");
  QTest::addColumn<QRect>("place");
  const QRect screen(0, 0, 1920, 1200);
  const QRect calculator(0, 0, 759, 603);
  QTest::newRow("right of it") << calculator << QSize(1027, 596) << screen << QRect(759, 0, 1027, 596);
  // From a top of 800 the window would end at 1396, so it moves up to 1200 - 596 = 604.
  QTest::newRow("right of it, moved up to stay on the screen")
      << QRect(0, 800, 759, 400) << QSize(1027, 596) << screen << QRect(759, 604, 1027, 596);
  // The calculator reaches the right edge, so the window goes below it. From x 1200 it would end
  // at 2227, so it moves left to 1920 - 1027 = 893.
  QTest::newRow("below it, moved left to stay on the screen")
      << QRect(1200, 0, 720, 500) << QSize(1027, 596) << screen << QRect(893, 500, 1027, 596);
  // The inputs end at x 860. Set against the right edge, the window starts at 1920 - 1027 = 893
  // and covers other parts of the calculator but not the inputs.
  QTest::newRow("no room beside: over the chart, right of the inputs")
      << QRect(500, 300, 759, 603) << QSize(1027, 596) << screen << QRect(893, 300, 1027, 596);
  // The inputs end at x 360, which leaves 1024 - 361 = 663 pixels. That is above the narrowest
  // width of 500, so the window is narrowed to it.
  QTest::newRow("too wide for the room right of the inputs: narrowed")
      << calculator << QSize(1800, 700) << QRect(0, 0, 1024, 768) << QRect(361, 0, 663, 700);
  QTest::newRow("taller than the screen: as tall as it")
      << calculator << QSize(900, 2000) << QRect(0, 0, 1024, 768) << QRect(361, 0, 663, 768);
  // Only 800 - 361 = 439 pixels are left, less than the narrowest 500. The width wins: the window
  // starts at 800 - 500 = 300 and covers part of the inputs.
  QTest::newRow("too narrow right of the inputs: at the screen's right edge")
      << calculator << QSize(900, 500) << QRect(0, 0, 800, 800) << QRect(300, 0, 500, 500);
}

// The inputs stand where the calculator's boxes do: x 20 to 360 of its frame.
void PartsWindowTest::standsClearOfTheCalculatorsInputs() {
  QFETCH(QRect, calculator);
  QFETCH(QSize, frame);
  QFETCH(QRect, screen);
  QFETCH(QRect, place);
  // A width of 341 from 20 ends at 360, because QRect counts its last pixel as inside.
  const QRect inputs(calculator.left() + 20, calculator.top() + 24, 341, 66);
  const int narrowest = 500;
  const QRect placed = PlaceParts(calculator, inputs, frame, narrowest, screen);
  QCOMPARE(placed, place);
  QVERIFY(screen.contains(placed));
  QVERIFY(placed.width() >= narrowest);
  // right() is the last pixel inside, so the difference is the number of pixels beyond the inputs:
  // 1023 - 360 = 663 on a screen 1024 wide. Clearness is asked for only where the narrowest width
  // fits there.
  if (screen.right() - inputs.right() >= narrowest) QVERIFY(!placed.intersects(inputs));
}

// On the offscreen screen, too small for both windows side by side, it still leaves the boxes it follows clear.
void PartsWindowTest::opensClearOfTheCalculatorsInputs() {
  QVERIFY(ShowActive(form.get()));
  QDialog* window = openParts();
  QVERIFY(QTest::qWaitForWindowExposed(window));
  const QSize least = window->minimumSizeHint();
  // Half as much height again as the least is asked for, so that there is some room to place the
  // window and not merely to hold it.
  if (form->screen()->availableGeometry().width() < least.width() ||
      form->screen()->availableGeometry().height() < least.height() * 3 / 2)
    QSKIP("The screen is smaller than the window needs; the runs on larger screens cover this.");
  const QRect screen = form->screen()->availableGeometry();
  const auto where = [&] {
    QString text;
    QDebug(&text) << screen << window->frameGeometry() << form->frameGeometry() << window->minimumSizeHint();
    return text;
  };
  // The window's frame may settle only after it is exposed, so the check is repeated for a while
  // before it counts as failed.
  QTRY_VERIFY2(screen.contains(window->frameGeometry()), qPrintable(where()));
  const QRect parts = window->frameGeometry();
  QVERIFY(parts.width() >= window->minimumSizeHint().width());
  // Starts as a null rectangle, which adds nothing when united, so it ends as the smallest one
  // around both boxes.
  QRect inputs;
  for (const char* name : {"ImaxTxt", "BattCapTxt"}) {
    auto* box = control(QString::fromLatin1(name));
    // Mapped to global coordinates, the ones frameGeometry uses for a top-level window.
    inputs |= QRect(box->mapToGlobal(QPoint(0, 0)), box->size());
  }
  if (screen.right() - inputs.right() >= window->minimumSizeHint().width()) {
    QVERIFY2(!parts.intersects(inputs), qPrintable(where()));
  } else {
    QCOMPARE(parts.right(), screen.right());  // a screen too small for both: as far from them as it can
  }
  // With room beside, it stands clear of the whole calculator.
  if (screen.width() - form->frameGeometry().right() > parts.width()) QVERIFY(!parts.intersects(form->frameGeometry()));
}

void PartsWindowTest::heightFollowsItsRows_data() {
  QTest::addColumn<QString>("stock");
  QTest::addColumn<int>("rows");
  QTest::newRow("the series only") << "" << 8;
  QTest::newRow("two stock rows") << "250, 300" << 10;
  // Three values can be read, but the stock adds two rows: 270, the nearest below the ideal of
  // 278.53, and 300 above it. 250 lies further below, and "foo" only gives a note.
  QTest::newRow("two stock rows and a note") << "250;270;foo;300" << 10;
  QTest::newRow("two stock rows, a note, a fault") << "250;270;foo;300;-5" << 10;
}

// Every row shows whole, none under the sideways scrollbar, and no message stands over the table.
void PartsWindowTest::heightFollowsItsRows() {
  QFETCH(QString, stock);
  QFETCH(int, rows);
  QDialog* window = openShown();
  QVERIFY(window);
  const QSize least = window->minimumSizeHint();
  if (form->screen()->availableGeometry().width() < least.width() ||
      form->screen()->availableGeometry().height() < least.height() * 3 / 2)
    QSKIP("The screen is smaller than the window needs; the runs on larger screens cover this.");
  // The height with the series rows alone. The window must grow from it and, at the end, come back
  // to exactly this.
  const int before = window->height();
  if (!stock.isEmpty()) typeInParts(parts::kStock, stock);
  QCOMPARE(table()->rowCount(), rows);
  // Lets pending layout work run before anything is measured.
  QCoreApplication::processEvents();
  const int last = table()->rowCount() - 1;
  const QRect screen = window->screen()->availableGeometry();
  if (window->frameGeometry().bottom() < screen.bottom()) {
    // The viewport ends above the sideways scrollbar, so a last row that ends within it is not
    // covered.
    QTRY_VERIFY(table()->rowViewportPosition(last) + table()->rowHeight(last) <= table()->viewport()->height());
    QCOMPARE(table()->rowViewportPosition(0), 0);
    QVERIFY(!table()->verticalScrollBar()->isVisible());
  } else {
    QVERIFY(table()->verticalScrollBar()->isVisible());  // at the screen's foot, the rest scrolls
  }
  // With added rows the window must have grown, unless the foot of the screen stopped it.
  if (rows > 8) QVERIFY(window->height() > before || window->frameGeometry().bottom() >= screen.bottom());
  for (const QLabel* label : window->findChildren<QLabel*>()) {
    if (!label->isVisible()) continue;
    const QRect at(label->mapTo(window, QPoint(0, 0)), label->size());
    QVERIFY2(!at.intersects(table()->geometry()), qPrintable(label->objectName() + ": " + label->text()));
    // A wrapped label needs more height as it gets narrower. It must have at least what its
    // present width calls for, or its last lines would be cut off.
    QVERIFY2(label->height() >= label->heightForWidth(label->width()) || !label->wordWrap(), qPrintable(label->text()));
  }
  const auto where = [&] {
    QString text;
    QDebug(&text) << window->screen()->availableGeometry() << window->frameGeometry() << window->minimumSize();
    return text;
  };
  QVERIFY2(window->screen()->availableGeometry().contains(window->frameGeometry()), qPrintable(where()));
  // A library longer than the screen scrolls inside the table, and the window stops at the screen's foot.
  QTemporaryDir folder;
  QVERIFY(folder.isValid());
  QFile file(folder.filePath(QStringLiteral("stock.csv")));
  QVERIFY(file.open(QIODevice::WriteOnly));
  file.write("Part,Resistance\n");
  // All 200 parts share one value above the ideal. Each gets a row, and there is no part below to
  // add one.
  for (int i = 0; i < 200; ++i) file.write("RL-" + QByteArray::number(i) + ",300\n");
  file.close();
  QVERIFY(qobject_cast<PartsWindow*>(window)->OpenLibrary(file.fileName()));
  QCOMPARE(table()->rowCount(), 8 + 200);
  QTRY_VERIFY(table()->verticalScrollBar()->isVisible());
  QVERIFY(window->screen()->availableGeometry().contains(window->frameGeometry()));
  for (const QLabel* label : window->findChildren<QLabel*>()) {
    if (label->isVisible()) QVERIFY(!QRect(label->mapTo(window, QPoint(0, 0)), label->size()).intersects(table()->geometry()));
  }
  // Back to fewer rows, the window shrinks to them.
  typeInParts(parts::kStock, QString());
  // The exact old height is asked for, not merely a smaller one. The failure text lists the
  // figures that could account for a difference, such as a sideways scrollbar taking up height.
  QTRY_VERIFY2(window->height() == before, qPrintable(QStringLiteral("%1 %2 %3 %4 %5").arg(window->height()).arg(before)
      .arg(table()->horizontalScrollBar()->isVisible()).arg(table()->horizontalHeader()->length()).arg(table()->width())));
}

// Alt and a caption's underlined letter reach its box; no two share a letter; Tab walks top to bottom, left to right.
void PartsWindowTest::captionsTakeUniqueAltLettersAndTabFollowsTheLayout() {
  QVERIFY(ShowActive(form.get()));
  QDialog* window = openParts();
  QVERIFY(ShowActive(window));
  QMap<QChar, QString> letters;
  // Finds the letter after the first ampersand and records it. Text without one, or with one at
  // its very end, is passed over. Upper case is used because Alt with a letter does not tell the
  // cases apart.
  const auto take = [&](const QString& text) {
    const qsizetype amp = text.indexOf('&');
    if (amp < 0 || amp + 1 >= text.size()) return;
    const QChar letter = text[amp + 1].toUpper();
    QVERIFY2(!letters.contains(letter), qPrintable(text + " and " + letters.value(letter)));
    letters[letter] = text;
  };
  for (const QLabel* label : window->findChildren<QLabel*>()) take(label->text());
  for (const QPushButton* button : window->findChildren<QPushButton*>()) take(button->text());
  // The count also catches a caption without a letter, which the check for duplicates would not
  // notice.
  QCOMPARE(letters.size(), int(parts::kInputCount) + 3);  // the inputs, the series, Copy and Open
  for (std::size_t i = 0; i < parts::kInputCount; ++i) {
    // The focus is put on the series box before each key, so the shortcut has to move it; an input
    // that already had the focus would prove nothing.
    part(parts::kSeriesName)->setFocus();
    const char letter = parts::kInputMnemonics[i];
    QTest::keyClick(window, Qt::Key(QChar(letter).toUpper().unicode()), Qt::AltModifier);
    QCOMPARE(QApplication::focusWidget()->objectName(), Text(parts::kInputs[i].name));
  }
  QTest::keyClick(window, Qt::Key_E, Qt::AltModifier);
  QCOMPARE(QApplication::focusWidget()->objectName(), Text(parts::kSeriesName));

  part(parts::kInputs[0].name)->setFocus();
  QWidget* previous = QApplication::focusWidget();
  for (int step = 0; step < 9; ++step) {
    QTest::keyClick(previous, Qt::Key_Tab);
    QWidget* next = QApplication::focusWidget();
    const QRect was(previous->mapTo(window, QPoint(0, 0)), previous->size());
    const QRect is(next->mapTo(window, QPoint(0, 0)), next->size());
    // Two widgets count as on one line when their vertical spans overlap, so differing heights do
    // no harm. On one line the next must lie wholly to the right, otherwise wholly below.
    const bool sameLine = is.top() <= was.bottom() && was.top() <= is.bottom();
    QVERIFY2(sameLine ? is.left() > was.right() : is.top() > was.bottom(),
             qPrintable(previous->objectName() + " then " + next->objectName()));
    previous = next;
  }
}

void PartsWindowTest::aFaultIsShownAtItsBox_data() {
  QTest::addColumn<int>("input");
  QTest::addColumn<QString>("text");
  QTest::newRow("a peak of 0") << int(parts::kPeak) << "0";
  QTest::newRow("a tolerance in words") << int(parts::kTolerance) << "one";
  QTest::newRow("a TCR past the range") << int(parts::kTcr) << "1e999";
}

void PartsWindowTest::aFaultIsShownAtItsBox() {
  QFETCH(int, input);
  QFETCH(QString, text);
  QDialog* window = openShown();
  QVERIFY(window);
  const auto at = static_cast<std::size_t>(input);
  typeInParts(at, text);
  Typed typed = Defaults();
  typed.texts[at] = text;
  const parts::PartsTable expected = Expected(QStringLiteral("100"), QStringLiteral("1000"), typed);
  // Makes sure the typed text really is a fault, and that front() below has something to return.
  QVERIFY(!expected.faults.empty());
  for (std::size_t i = 0; i < parts::kInputCount; ++i) {
    auto* message = part<QLabel>(parts::kInputMessageNames[i]);
    auto* box = part<QLineEdit>(parts::kInputs[i].name);
    // Just the box at fault has a visible message; the others stay hidden.
    QCOMPARE(message->isVisible(), i == at);
    // What is shown beside the box and what a screen reader says of it must be the same text, also
    // when both are empty.
    QCOMPARE(message->text(), box->accessibleDescription());
    if (i != at) continue;
    QVERIFY(message->text().contains(text));
    QCOMPARE(message->text(), QString::fromStdString(expected.faults.front().message));
    // Under its own box, before the next box's row.
    const QRect boxAt(box->mapTo(window, QPoint(0, 0)), box->size());
    const QRect shown(message->mapTo(window, QPoint(0, 0)), message->size());
    QCOMPARE(shown.left(), boxAt.left());
    QVERIFY(shown.top() > boxAt.bottom());
    // The last input has no box after it, so there is nothing to compare its message with.
    if (i + 1 < parts::kInputCount) {
      QVERIFY(shown.bottom() < part(parts::kInputs[i + 1].name)->mapTo(window, QPoint(0, 0)).y());
    }
  }
  typeInParts(at, Text(parts::kInputs[at].start));
  QVERIFY(part(parts::kInputMessageNames[at])->isHidden());
}

void PartsWindowTest::aCutPasteIsSaidAtItsBox_data() {
  QTest::addColumn<int>("input");
  QTest::addColumn<QString>("pasted");
  // Cut short, 0.000...01 would read as 0: a cut is a changed figure.
  QTest::newRow("a tolerance of many zeros") << int(parts::kTolerance)
                                             << "0." + QString(40000, '0') + "1";
  // 9000 times four characters plus three make 36,003, past the bound of 32,767.
  QTest::newRow("a long stock list") << int(parts::kStock) << QString("300,").repeated(9000) + "250";
}

void PartsWindowTest::aCutPasteIsSaidAtItsBox() {
  QFETCH(int, input);
  QFETCH(QString, pasted);
  type(QStringLiteral("ImaxTxt"), QStringLiteral("100"));
  type(QStringLiteral("BattCapTxt"), QStringLiteral("1000"));
  QDialog* window = openParts();
  QVERIFY(ShowActive(window));
  const auto at = static_cast<std::size_t>(input);
  auto* box = part<QLineEdit>(parts::kInputs[at].name);
  auto* message = part<QLabel>(parts::kInputMessageNames[at]);
  QVERIFY(message->isHidden());
  box->setFocus();
  box->selectAll();
  QGuiApplication::clipboard()->setText(pasted);
  QTest::keySequence(box, QKeySequence::Paste);
  // The box keeps the start of the paste up to the bound; the paste is not refused as a whole.
  QCOMPARE(box->text(), pasted.left(input::kMaxTextLength));
  const QString note = QString::fromStdString(input::CutNote(parts::kInputs[at].accessibleName));
  QVERIFY(message->isVisible());
  // Only the end is compared, because what remains after the cut may bring a message of its own
  // ahead of the note.
  QVERIFY2(message->text().endsWith(note), qPrintable(message->text()));
  QVERIFY(note.contains(Text(parts::kInputs[at].accessibleName)) && note.contains(QStringLiteral("32,767")));
  // Each other box stays quiet, and so does the calculator.
  for (std::size_t i = 0; i < parts::kInputCount; ++i)
    if (i != at) QVERIFY(part(parts::kInputMessageNames[i])->isHidden());
  QCOMPARE(boxes.size(), 0);
  // A key past the bound is cut too; once the box holds less, the note goes.
  QTest::keyClick(box, Qt::Key_5);
  // The box was already full, so the extra character is cut and the note stays.
  QVERIFY(message->text().endsWith(note));
  QTest::keyClick(box, Qt::Key_Backspace);
  // The text may still have another message, so only the note is asked to be gone, not the label.
  QVERIFY(!message->text().contains(note));
  // A paste that fits says nothing.
  box->selectAll();
  QGuiApplication::clipboard()->setText(Text(parts::kInputs[at].start));
  QTest::keySequence(box, QKeySequence::Paste);
  QVERIFY(message->isHidden());
}

}  // namespace kvg

// Supplies main(), which makes the application object and runs the slots. The moc file included
// after it holds the code for Q_OBJECT; since the class is declared in a .cpp file, it must be
// included here, after the class.
QTEST_MAIN(kvg::PartsWindowTest)
#include "parts_window_test.moc"
