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

QString Text(std::string_view text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }

// The companion's inputs as typed, in kInputs' order, and the series chosen.
struct Typed {
  std::array<QString, parts::kInputCount> texts;
  int series = 0;  // 0: all
};

Typed Defaults() {
  Typed typed;
  for (std::size_t i = 0; i < parts::kInputCount; ++i) typed.texts[i] = Text(parts::kInputs[i].start);
  return typed;
}

// What the window must show, from the core and the table alone.
parts::PartsTable Expected(const QString& current, const QString& capacity, const Typed& typed) {
  std::array<std::string, parts::kInputCount> texts;
  std::array<std::string_view, parts::kInputCount> views;
  for (std::size_t i = 0; i < texts.size(); ++i) views[i] = texts[i] = typed.texts[i].toStdString();
  const std::string i = current.toStdString();
  const std::string c = capacity.toStdString();
  const std::optional<Series> only =
      typed.series ? std::optional(kAllSeries[static_cast<std::size_t>(typed.series - 1)]) : std::nullopt;
  return form::TabulateRequest(parts::RequestFrom(i, c, views, only));
}

// All a table says, as one text.
std::string Everything(const parts::PartsTable& table) {
  std::string all = parts::TabSeparated(table) + table.idealResistor + "|" + table.failure;
  for (const parts::Cell& cell : table.accuracy) all += "|" + cell.text;
  for (const std::string& note : table.notes) all += "|" + note;
  return all;
}

// Every text of the calculator's client area and what of it is shown.
QMap<QString, QString> CalculatorState(const Form1* form) {
  QMap<QString, QString> state;
  for (const QWidget* widget : form->centralWidget()->findChildren<QWidget*>()) {
    QString text;
    if (const auto* label = qobject_cast<const QLabel*>(widget)) text = label->text();
    if (const auto* box = qobject_cast<const QLineEdit*>(widget)) text = box->text();
    if (const auto* list = qobject_cast<const QComboBox*>(widget)) text = list->currentText();
    if (const auto* bar = qobject_cast<const FilledShape*>(widget)) text = QString::number(bar->Width());
    state[widget->objectName()] = text + (widget->isVisibleTo(form) ? " [shown]" : " [hidden]");
  }
  return state;
}

}  // namespace

class PartsWindowTest : public FormFixture {
  Q_OBJECT

  QAction* partsItem() const { return Control<QAction>(form.get(), QStringLiteral("mnuPartsItem")); }
  QDialog* openParts() {
    partsItem()->trigger();
    return Control<QDialog>(form.get(), QStringLiteral("PartsWindow"));
  }
  QDialog* parts() const { return Control<QDialog>(form.get(), QStringLiteral("PartsWindow")); }
  template <typename T = QWidget>
  T* part(std::string_view name) const {
    return Control<T>(parts(), Text(name));
  }
  QTableWidget* table() const { return part<QTableWidget>(parts::kTableName); }
  QString cellText(int row, int column) const {
    const QTableWidgetItem* cell = table()->item(row, column);
    return cell ? cell->text() : QStringLiteral("<no cell>");
  }
  void typeInParts(std::size_t input, const QString& text) {
    auto* box = part<QLineEdit>(parts::kInputs[input].name);
    box->selectAll();
    if (text.isEmpty()) QTest::keyClick(box, Qt::Key_Delete);
    else QTest::keyClicks(box, text);
    QCOMPARE(box->text(), text);
  }

  // Every cell, heading, the ideal line, the budget, the notes and the failure.
  void expectShows(const parts::PartsTable& expected) {
    QCOMPARE(table()->columnCount(), static_cast<int>(parts::kColumns.size()));
    QCOMPARE(table()->rowCount(), static_cast<int>(expected.rows.size()));
    for (std::size_t r = 0; r < expected.rows.size(); ++r)
      for (std::size_t c = 0; c < parts::kColumns.size(); ++c) {
        const parts::Cell& cell = expected.rows[r].cells[c];
        QCOMPARE(cell.key, parts::kColumns[c].key);
        QCOMPARE(cellText(static_cast<int>(r), static_cast<int>(c)), QString::fromStdString(cell.text));
      }
    // The first cell describes its row with its mark in words.
    for (std::size_t r = 0; r < expected.rows.size(); ++r) {
      QCOMPARE(table()->item(static_cast<int>(r), 0)->data(Qt::AccessibleDescriptionRole).toString(),
               QString::fromStdString(parts::RowName(expected.rows[r])));
    }
    const QString ideal = expected.sized ? QString::fromStdString(expected.idealResistor) : Text(parts::kNone);
    QCOMPARE(part<QLabel>(parts::kIdealName)->text(), Text(parts::kIdealResistorCaption) + ideal);
    for (const parts::BudgetFigure& figure : parts::kBudgetFigures) {
      const auto cell = std::ranges::find(expected.accuracy, figure.key, &parts::Cell::key);
      const std::string shown = cell == expected.accuracy.end() ? std::string(parts::kNone) : cell->text;
      QCOMPARE(part<QLabel>(figure.name)->text(),
               QString::fromStdString(parts::BudgetLine(parts::AccuracyColumn(figure.key), shown)));
    }
    QStringList notes;
    for (const std::string& warning : expected.hidden) notes << QString::fromStdString(warning);
    for (const std::string& note : expected.notes) notes << QString::fromStdString(note);
    QCOMPARE(part<QLabel>(parts::kNotesName)->text(), notes.join('\n'));
    auto* failure = part<QLabel>(parts::kFailureName);
    QString why = expected.sized           ? QString()
                  : expected.failure.empty() ? Text(parts::kNothingToSize)
                                             : QString::fromStdString(expected.failure);
    for (const parts::Fault& fault : expected.faults) {
      why += (why.isEmpty() ? "" : "\n") + QString::fromStdString(fault.message);
    }
    QCOMPARE(failure->text(), why);
    QCOMPARE(failure->isHidden(), why.isEmpty());
    auto* recommendation = part<QLabel>(parts::kRecommendationName);
    QCOMPARE(recommendation->isHidden(), expected.recommendation.empty());
    if (!expected.recommendation.empty()) {
      QCOMPARE(recommendation->text(),
               Text(parts::kRecommendationCaption) + QString::fromStdString(expected.recommendation));
    }
    for (const parts::Input& input : parts::kInputs) {
      QString fault;
      for (const parts::Fault& f : expected.faults)
        if (f.input == input.key) fault = QString::fromStdString(f.message);
      QCOMPARE(part<QLineEdit>(input.name)->accessibleDescription(), fault);
    }
    QCOMPARE(boxes.size(), 0);
  }

  // No text the window shows holds an infinity or a NaN.
  void expectOnlyFiniteTexts() {
    static const QRegularExpression notFinite(QStringLiteral("\\b(inf|nan|infinity)\\b"),
                                              QRegularExpression::CaseInsensitiveOption);
    QStringList shown;
    for (const QLabel* label : parts()->findChildren<QLabel*>()) shown << label->text();
    for (int r = 0; r < table()->rowCount(); ++r)
      for (int c = 0; c < table()->columnCount(); ++c) shown << cellText(r, c);
    for (const QString& text : shown) QVERIFY2(!notFinite.match(text).hasMatch(), qPrintable(text));
  }

 private slots:
  void init() { openForm(); }
  void cleanup() { closeForm(); }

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
};

void PartsWindowTest::opensOneWindowOnFirstUse_data() {
  QTest::addColumn<QString>("how");
  QTest::newRow("Alt+P") << "key";
  QTest::newRow("click on the menu bar") << "click";
  QTest::newRow("trigger") << "trigger";
}

void PartsWindowTest::opensOneWindowOnFirstUse() {
  QFETCH(QString, how);
  QVERIFY(ShowActive(form.get()));
  // Made on first use only: the calculator opens without it.
  QCOMPARE(form->findChildren<QDialog*>().size(), 0);
  for (int time = 0; time < 2; ++time) {
    if (how == QLatin1String("key")) {
      QTest::keyClick(control(QStringLiteral("ImaxTxt")), Qt::Key_P, Qt::AltModifier);
    } else if (how == QLatin1String("click")) {
      QMenuBar* bar = form->menuBar();
      QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(partsItem()).center());
    } else {
      partsItem()->trigger();
    }
    QCOMPARE(form->findChildren<QDialog*>().size(), 1);
  }
  QDialog* window = parts();
  QVERIFY(window->isVisible());
  QVERIFY(!window->isModal());
  QCOMPARE(QApplication::activeModalWidget(), nullptr);
  QCOMPARE(window->windowTitle(), QStringLiteral("Parts"));
  QCOMPARE(QApplication::activePopupWidget(), nullptr);
  // Closed and opened again, it is the same window.
  window->close();
  QVERIFY(!window->isVisible());
  partsItem()->trigger();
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
  QCOMPARE(headings[3], QStringLiteral("Resistor\n(mOhm)"));
  QCOMPARE(headings[4], QStringLiteral("M"));
  QCOMPARE(headings[7], QStringLiteral("Full Scale ACR\n(mAh)"));
  QCOMPARE(headings[10], QStringLiteral("Current Margin\n(%)"));
  QCOMPARE(headings[19], QStringLiteral("Worst Case\n(%)"));
  QCOMPARE(headings[22], QStringLiteral("Recommended"));
  QCOMPARE(headings[24], QStringLiteral("Breaks"));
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
  QTest::newRow("a stock list") << "5" << "250, 270,300";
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
  expectShows(before);
  if (box == QLatin1String("ImaxTxt") || box == QLatin1String("BattCapTxt")) {
    type(box, text);
    (box == QLatin1String("ImaxTxt") ? current : capacity) = text;
  } else if (box == QLatin1String("series")) {
    typed.series = text.toInt();
    part<QComboBox>(parts::kSeriesName)->setCurrentIndex(typed.series);
  } else {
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
  openParts();
  calculate(current, capacity);
  QCOMPARE(boxes.size(), 1);
  const QString warning = boxes.takeFirst().text;
  QVERIFY(!warning.isEmpty());
  QCOMPARE(part<QLabel>(parts::kFailureName)->text(), warning);
  QCOMPARE(table()->rowCount(), 0);
  expectShows(Expected(current, capacity, Defaults()));
  expectOnlyFiniteTexts();
}

void PartsWindowTest::badInputsAreExplainedInTheWindow_data() {
  QTest::addColumn<int>("input");
  QTest::addColumn<QString>("text");
  QTest::addColumn<QString>("explanation");
  QTest::newRow("a peak that is no number") << int(parts::kPeak) << "abc"
                                            << "A peak current of \"abc\" mA is not a number. Enter a number.";
  QTest::newRow("a negative tolerance") << int(parts::kTolerance) << "-1"
                                        << "A tolerance of -1 % is below 0. Enter 0 or more.";
  QTest::newRow("the range upside down") << int(parts::kTmin) << "70"
                                         << "The lowest temperature, 70 C, is above the highest, 60 C. Enter the "
                                            "range from its lowest to its highest.";
  QTest::newRow("a stock value too large to measure") << int(parts::kStock) << "1e306"
                                                     << "A stock value of 1E+306 mOhm is too large: its maximum "
                                                        "current rounds to 0 mA. Enter a smaller value.";
  QTest::newRow("a peak too large for its power") << int(parts::kPeak) << "1e200"
                                                  << "A peak current of 1e200 mA is too large to give the power in "
                                                     "its resistor. Enter a smaller peak current.";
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
  const int fits = static_cast<int>(std::find_if(parts::kColumns.begin(), parts::kColumns.end(),
                                                 [](const parts::Column& c) { return c.key == "Fits"; }) -
                                    parts::kColumns.begin());
  QCOMPARE(table()->item(0, 3)->text(), QStringLiteral("270"));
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
  QTest::newRow("tolerance") << int(parts::kTolerance) << QStringLiteral("1\u200b5") << "1"
                             << "A tolerance of 1\\u200b5 % reads as 1 %";
  // The library leaves out a value that is no number, with a note.
  QTest::newRow("stock value") << int(parts::kStock) << QStringLiteral("250,300\ufeff") << "250"
                               << "A stock value of 300\\ufeff mOhm reads as 300 mOhm";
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
  QGuiApplication::clipboard()->setText(pasted);
  QTest::keySequence(box, QKeySequence::Paste);
  QCOMPARE(box->text(), pasted);

  Typed typed = Defaults();
  typed.texts[static_cast<std::size_t>(input)] = pasted;
  const parts::PartsTable shown = Expected(QStringLiteral("100"), QStringLiteral("1000"), typed);
  expectShows(shown);
  typed.texts[static_cast<std::size_t>(input)] = readsAs;
  const parts::PartsTable plain = Expected(QStringLiteral("100"), QStringLiteral("1000"), typed);
  // The rows and figures are those of what it reads as; the copied inputs show the code, and notes differ.
  parts::PartsTable rows = shown, plainRows = plain;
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
  auto* window = qobject_cast<PartsWindow*>(openParts());
  QVERIFY(window);
  QTemporaryDir folder;
  QVERIFY(folder.isValid());
  const QString path = folder.filePath(QStringLiteral("stock.csv"));
  QByteArray library = "MPN,Resistance (Ohms),Power (Watts)\n";
  for (int i = 0; i < 3000; ++i) library += "RL-" + QByteArray::number(i) + ",0.3,0.25W\n";  // past 32,767 bytes
  library += "BELOW-270,0.27,0.25W\n";
  QFile file(path);
  QVERIFY(file.open(QIODevice::WriteOnly));
  file.write(library);
  file.close();
  QVERIFY(library.size() > input::kMaxTextLength);

  QVERIFY(window->OpenLibrary(path));
  QCOMPARE(part<QLineEdit>(parts::kInputs[parts::kStock].name)->text(), QStringLiteral("stock.csv"));
  const QList<QTableWidgetItem*> found = table()->findItems(QStringLiteral("BELOW-270"), Qt::MatchExactly);
  QCOMPARE(found.size(), 1);
  QCOMPARE(table()->rowCount(), 8 + 1 + 3000);  // the series, the part below and every row of the value above
  QVERIFY(part<QLabel>(parts::kRecommendationName)->text().contains(QStringLiteral("stock part BELOW-270 of 270 mOhm")));
  // Typing in the box takes over from the file.
  typeInParts(parts::kStock, QStringLiteral("250"));
  QCOMPARE(table()->rowCount(), 9);
  QVERIFY(!window->OpenLibrary(folder.filePath(QStringLiteral("missing.csv"))));
}

// Whatever the companion is given, the calculator shows what it showed.
void PartsWindowTest::leavesTheCalculatorAsItWas() {
  calculate(QStringLiteral("100"), QStringLiteral("1000"));
  const QMap<QString, QString> before = CalculatorState(form.get());
  QCOMPARE(before.value(QStringLiteral("SnsRCalcLbl")), QStringLiteral("Sense Resistor (mOhm): 278.53 [shown]"));
  openParts();
  typeInParts(parts::kPeak, QStringLiteral("180"));
  typeInParts(parts::kStock, QStringLiteral("1e-320"));
  typeInParts(parts::kStock, QStringLiteral("250"));
  part<QComboBox>(parts::kSeriesName)->setCurrentIndex(1);
  part<QPushButton>(parts::kCopyName)->click();
  parts()->close();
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
  QGuiApplication::clipboard()->clear();
  if (byKey) {
    table()->setFocus();
    table()->setCurrentCell(1, 2);
    QTest::keyClick(table(), Qt::Key_C, Qt::ControlModifier);
  } else {
    QTest::mouseClick(part<QPushButton>(parts::kCopyName), Qt::LeftButton);
  }
  const QString copied = QGuiApplication::clipboard()->text();
  QCOMPARE(copied, QString::fromStdString(parts::TabSeparated(Expected("100", "1000", Defaults()))));
  // The context first: the inputs, the ideal, the recommendation and the budget, a caption and its text a line.
  const QStringList context = copied.section(QStringLiteral("\n\n"), 0, 0).split('\n');
  QCOMPARE(context.size(), 17);
  QCOMPARE(context[0], QStringLiteral("Maximum Current (mA)\t100"));
  QCOMPARE(context[1], QStringLiteral("Battery Capacity (mAh)\t1000"));
  QCOMPARE(context[8], QStringLiteral("Ideal Sense Resistor (mOhm)\t278.53"));
  QVERIFY(context[10].startsWith(QStringLiteral("Recommendation\tBuy E24 270 mOhm at M = 128")));
  QCOMPARE(context[16], QStringLiteral("Charge Error (mAh)\t12.25"));
  const QStringList lines = copied.section(QStringLiteral("\n\n"), 1).split('\n');
  QCOMPARE(lines.size(), 10);  // the headings, eight rows and the end of the last line
  QCOMPARE(lines[0].split('\t').first(), QStringLiteral("Series"));
  QCOMPARE(lines[0].split('\t')[3], QStringLiteral("Resistor (mOhm)"));
  QCOMPARE(lines[1].split('\t'), QStringList({"E24", "below", "-", "270", "128", "185.19", "15.741", "1031.59",
                                               "96.94", "-3.06", "85.19", "3.16", "2.7", "2.7", "27", "0.05", "1",
                                               "50", "0.225", "1.225", "1.025", "12.25", "yes", "yes", "-"}));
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
    QCOMPARE(labelledBy, QStringList({Text(input.caption)}));
  }
  for (QWidget* widget : window->findChildren<QWidget*>()) {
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
    if (c == 0) QCOMPARE(cell->text(QAccessible::Description), QStringLiteral("E24 below, recommended"));
    const QList<QAccessibleInterface*> headers = cell->tableCellInterface()->columnHeaderCells();
    QCOMPARE(headers.size(), 1);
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
  for (int step = 0; step < 11; ++step) {
    order << QApplication::focusWidget()->objectName();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
  }
  QCOMPARE(order, QStringList({"PartsPeakTxt", "PartsToleranceTxt", "PartsTcrTxt", "PartsTminTxt", "PartsTmaxTxt",
                               "PartsStockTxt", "PartsOpenBtn", "PartsSeriesComb", "PartsTable", "PartsCopyBtn",
                               "PartsPeakTxt"}));
  // Enter in a box presses no button; Escape closes the window, from a box and from the table.
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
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
  QTimer::singleShot(0, form.get(), [this] { form->close(); });
  QTimer fallback;
  fallback.setSingleShot(true);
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
  QTest::newRow("just fits on the right") << QRect(0, 0, 893, 603) << QSize(1027, 596) << screen << true
                                          << QPoint(893, 0);
  QTest::newRow("one pixel short on the right, so below")
      << QRect(0, 0, 894, 603) << QSize(1027, 596) << screen << true << QPoint(0, 603);
  QTest::newRow("on a second screen") << QRect(1920, 100, 759, 603) << QSize(1027, 596)
                                      << QRect(1920, 0, 2560, 1440) << true << QPoint(2679, 100);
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

}  // namespace kvg

QTEST_MAIN(kvg::PartsWindowTest)
#include "parts_window_test.moc"
