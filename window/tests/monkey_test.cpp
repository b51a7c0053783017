// A seeded monkey on the real window: random typing, both Calculate commands
// and both menu items, every step checked against a model: the texts are the
// command's record (whose own tests fix its words), the guard, the arrow, the
// bar and the warnings the sizing core's alone. KVG_MONKEY_SEED and
// KVG_MONKEY_STEPS replay a run or change its length; a failure names the
// seed and the step.
#include <QAction>
#include <QComboBox>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <deque>
#include <limits>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "form/captions.h"
#include "form/commands.h"
#include "form/input_limits.h"
#include "sizing/adjusted_sizing.h"
#include "sizing/failure_text.h"
#include "sizing/ideal_sizing.h"
#include "sizing/number_text.h"
#include "sizing/register_share.h"
#include "window/filled_shape.h"
#include "window/form1.h"
#include "window/line_control.h"
#include "window/message_box.h"
#include "window/message_texts.h"
#include "window/tests/window_fixture.h"

namespace kvg {
namespace {

constexpr std::uint64_t kDefaultSeed = 3310;
constexpr int kDefaultSteps = 3000;
constexpr float kLaidOutBarWidth = 9975;  // the bar as laid out, before any command draws it

// Only these go through the keyboard; longer texts are pasted with setText.
constexpr int kLongestTyped = 24;

QString Caption(std::string_view prefix) { return QString::fromUtf8(prefix); }

// Written without the core's own helper, so the model does not share its guard.
bool Guarded(const QString& text) { return text.isEmpty() || text == QStringLiteral("0"); }

bool ShowsFailedValue(const QString& text) {
  return text.contains(QStringLiteral("inf"), Qt::CaseInsensitive) ||
         text.contains(QStringLiteral("nan"), Qt::CaseInsensitive);
}

// The bar holds its width as a float; beyond that range it saturates.
float AsBarWidth(double twips) {
  constexpr double kMost = std::numeric_limits<float>::max();
  return static_cast<float>(std::clamp(twips, -kMost, kMost));
}

// A text short enough to read in a failure message, with the unprintable shown.
QString Describe(const QString& text) {
  QString out;
  for (const QChar c : text.left(32)) {
    if (c.unicode() >= 0x20 && c.unicode() < 0x7f) {
      out += c;
    } else {
      out += QStringLiteral("\\u%1").arg(c.unicode(), 4, 16, QLatin1Char('0'));
    }
  }
  if (text.size() > 32) out += QStringLiteral("... (%1 chars)").arg(text.size());
  return QLatin1Char('"') + out + QLatin1Char('"');
}

// Random texts of the kinds a person types or pastes. mt19937_64 is fixed by
// the standard and no library distribution is used, so a seed replays the same
// texts everywhere.
class TextMonkey {
 public:
  explicit TextMonkey(std::uint64_t seed) : rng_(seed) {}

  std::size_t Below(std::size_t n) { return static_cast<std::size_t>(rng_() % n); }
  bool Chance(unsigned percent) { return Below(100) < percent; }
  template <typename T, std::size_t N>
  const T& Pick(const T (&items)[N]) {
    return items[Below(N)];
  }

  QString Any() {
    if (Chance(1)) return Long();
    const std::size_t kind = Below(10);
    if (kind < 5) return Plausible();
    if (kind < 8) return Special();
    return Soup();
  }

  // A number across the magnitudes the sizing meets, sometimes dressed up.
  QString Plausible() {
    static constexpr double kScales[] = {1e-3, 1e-2, 1e-1, 1, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6, 1e7};
    const double scale = Pick(kScales);
    const double value = (1 + static_cast<double>(Below(9000)) / 1000) * scale;
    QString text = QString::number(value, 'f', static_cast<int>(Below(4)));
    if (Chance(10)) text.prepend(QLatin1Char('-'));
    if (Chance(5)) text.prepend(QLatin1Char('+'));
    if (Chance(10)) text.prepend(Chance(50) ? QStringLiteral(" ") : QStringLiteral("\t "));
    if (Chance(15)) text += Pick(kUnits);
    if (Chance(5)) text += QString::fromUtf16(Pick(kPieces));
    return text;
  }

  QString Special() { return QString::fromUtf8(Pick(kSpecials)); }

  // A few pieces of anything that may sit in or around a number.
  QString Soup() {
    QString text;
    const std::size_t pieces = 1 + Below(8);
    for (std::size_t i = 0; i < pieces; ++i) text += Chance(40) ? Digits(1 + Below(6)) : QString::fromUtf16(Pick(kPieces));
    return text;
  }

  // Up to a megabyte: digits beyond the double range, a long fraction, a
  // number before a megabyte of junk, or junk alone. Each draw is its own
  // statement, so no compiler's order of evaluation changes what a seed gives.
  QString Long() {
    const int size = Pick(kLongSizes);
    const std::size_t kind = Below(7);
    if (kind == 0) return QLatin1Char('1') + QString(size, QLatin1Char('0'));
    if (kind == 1) return QStringLiteral("0.") + QString(size, QLatin1Char('0')) + QLatin1Char('1');
    if (kind == 4) return QStringLiteral("1e") + QString(size, QLatin1Char('0')) + QLatin1Char('3');
    if (kind == 6) return Junk(static_cast<std::size_t>(size));
    const QString number = Plausible();
    if (kind == 2) return number.trimmed() + QLatin1Char('.') + Digits(static_cast<std::size_t>(size));
    if (kind == 3) return QString(size, QLatin1Char('0')) + number;
    return number + Junk(static_cast<std::size_t>(size));
  }

 private:
  QString Digits(std::size_t count) {
    QString text(static_cast<qsizetype>(count), Qt::Uninitialized);
    for (QChar& c : text) c = QLatin1Char(static_cast<char>('0' + Below(10)));
    return text;
  }
  QString Junk(std::size_t size) {
    QString text;
    text.reserve(static_cast<qsizetype>(size + 16));
    while (static_cast<std::size_t>(text.size()) < size) text += Soup();
    return text;
  }

  static constexpr const char* kUnits[] = {"mA", "mAh", "mOhm", " mA", "mah"};
  static constexpr const char16_t* kPieces[] = {
      u".", u"-", u"+", u"e", u"E+", u"e-", u"E", u"mA", u"mAh", u"mOhm", u" ", u"\t", u"\u00b5", u"\u0663",
      u"\uff11", u"\u00a0", u"\U0001F600", u",", u"inf", u"nan", u"INF", u"NaN", u"0", u"e308", u"e-320"};
  static constexpr const char* kSpecials[] = {
      "", "", "0", "0", " 0", "0.0", "00", "-0", "+0", "0e5", ".", "-", "+", "e5", ".e1",
      "1e308", "1e309", "-1e309", "1.7976931348623157e308", "1.8e308", "-1e308", "1e300", "-1e300",
      "1e-320", "4.9e-324", "1e-400", "-1e-320", "1e-7", "0.000001", "1e15", "999999999999999.99",
      "1e12", "5.5", "550", "550.01", "100", "1000", "0.1", "100000000", "0.005", "0.004",
      "inf", "nan", "INF", "NaN", "infinity", "-inf", "+nan", "1e", "1E+", "1e-", "1,5", "1 000",
      "0x10", "\uff11\uff10\uff10", "\u0663", "\u00b5", "\u00a0100", "100\u00a0mA", "\U0001F600",
      "100\U0001F600", "\t100", "100mA", "1000mAh",
      "500mOhm", "1e3mA", "+.5", "-.5e-3", "  42", "12.5mA", "278.53", "-100"};
  static constexpr int kLongSizes[] = {1000, 65536, 1 << 20};

  std::mt19937_64 rng_;
};

}  // namespace

class MonkeyTest : public FormFixture {
  Q_OBJECT

 private:
  // What every text control of the window should read, by name.
  struct Model {
    QHash<QString, QString> texts;
    QSet<QString> typedBoxes;  // boxes holding the user's own text
    QString capacityEcho;      // the typed capacity BattCapLbl quotes after its prefix
    bool echoed = false;
    int slot = 0;  // the one arrow shown, or -1
    float bar = kLaidOutBarWidth;
    bool barDrawn = false;
    double barAcr = 0;       // what the bar was last drawn from
    double barCapacity = 0;
    QList<MessageBoxRequest> boxes;  // of the step under way
  };
  struct Snapshot {
    QStringList texts;
    std::vector<int> arrows;
    float bar = 0;
    bool operator==(const Snapshot&) const = default;
  };
  enum class StepResult { Other, Guarded, Completed, Failed };

  std::uint64_t seed = kDefaultSeed;
  int steps = kDefaultSteps;
  QList<QWidget*> textControls;
  Model model;
  std::deque<QString> recent;  // the last few steps, for a failure message
  int step = 0;

  QLineEdit* box(const char* name) const { return control<QLineEdit>(QString::fromLatin1(name)); }
  static QString textOf(const QWidget* w) {
    if (auto* label = qobject_cast<const QLabel*>(w)) return label->text();
    if (auto* edit = qobject_cast<const QLineEdit*>(w)) return edit->text();
    if (auto* list = qobject_cast<const QComboBox*>(w)) return list->currentText();
    qFatal("%s has no text", qPrintable(w->objectName()));
  }
  float barWidth() const { return control<FilledShape>(QStringLiteral("BattCapBarShape"))->Width(); }
  const LineControl* scale() const { return control<LineControl>(QStringLiteral("Line1")); }

  // Slots with any of their three lines shown; a half-shown trio is reported.
  std::vector<int> shownSlots(QString* trouble) const {
    std::vector<int> arrows;
    for (int slot = 0; slot < chip::kMarkerSlots; ++slot) {
      int shown = 0;
      for (const char* array : kArrowLines) shown += control(Member(array, slot))->isHidden() ? 0 : 1;
      if (shown != 0 && shown != 3) *trouble = QStringLiteral("slot %1 is half shown").arg(slot);
      if (shown != 0) arrows.push_back(slot);
    }
    return arrows;
  }
  Snapshot snapshot() const {
    Snapshot s;
    for (const QWidget* w : textControls) s.texts << textOf(w);
    QString ignored;
    s.arrows = shownSlots(&ignored);
    s.bar = barWidth();
    return s;
  }

  QString where() const {
    QString text = QStringLiteral("seed %1, step %2 of %3 (rerun with KVG_MONKEY_SEED=%1 KVG_MONKEY_STEPS=%4); last steps:")
                       .arg(seed)
                       .arg(step)
                       .arg(steps)
                       .arg(step + 1);
    for (const QString& line : recent) text += QStringLiteral("\n    ") + line;
    return text;
  }
  void note(const QString& what) {
    recent.push_back(QStringLiteral("%1: %2").arg(step).arg(what));
    if (recent.size() > 8) recent.pop_front();
  }

  // --- the model, from the sizing core -------------------------------------

  // The texts the record writes, in its order; a box it writes holds the user's text no more.
  void expectWrites(const form::CommandRecord& record) {
    for (const form::Written& w : record.writes) {
      const QString name = QString::fromUtf8(w.control->name.data(), static_cast<qsizetype>(w.control->name.size()));
      model.texts[name] = QString::fromStdString(w.text);
      if (w.control->kind != form::Kind::Label) model.typedBoxes.remove(name);
    }
  }
  // The figures the record holds are the core's for the same texts.
  bool sameFigures(const IdealSizing& a, const IdealSizing& b) {
    return a.ResistorFromCurrent == b.ResistorFromCurrent && a.SenseResistor == b.SenseResistor &&
           a.IdealPreScaler == b.IdealPreScaler && a.PreScalerText == b.PreScalerText &&
           a.MarkerSlot == b.MarkerSlot && a.ChargeLsb == b.ChargeLsb && a.FullScaleAcr == b.FullScaleAcr;
  }
  void expectWarning(const std::string& explanation) {
    model.boxes << MessageBoxRequest{QString::fromStdString(explanation), QMessageBox::Warning, form->windowTitle()};
  }
  void expectBar(double fullScaleAcr, const std::string& explanationIfItFails) {
    const QString capacity = model.texts[QStringLiteral("BattCapTxt")];
    model.texts[QStringLiteral("BattCapLbl")] = Caption(caption::kBatteryCapacity) + capacity;
    model.capacityEcho = capacity;
    model.echoed = true;
    const double read = ReadNumber(capacity.toStdString());
    const auto share = ShareOfRegister(fullScaleAcr, read);
    const auto width = share ? share->Of(double{scale()->X2()} - double{scale()->X1()}) : Outcome<double>(share.failure());
    if (!width) return expectWarning(explanationIfItFails);
    model.bar = AsBarWidth(*width);
    model.barDrawn = true;
    model.barAcr = fullScaleAcr;
    model.barCapacity = read;
  }

  StepResult expectCalculate() {
    model.slot = -1;
    const QString currentText = model.texts[QStringLiteral("ImaxTxt")];
    const QString capacityText = model.texts[QStringLiteral("BattCapTxt")];
    if (Guarded(currentText) || Guarded(capacityText)) return StepResult::Guarded;
    const std::string current = currentText.toStdString();
    const std::string capacity = capacityText.toStdString();

    const IdealProgress progress = SizeIdealProgress(current, capacity);
    const IdealSizing& s = progress.Figures;
    const form::CommandRecord record = form::IdealCommand(current, capacity, scale()->X1(), scale()->X2());
    if (record.stopped || !record.ideal || record.ideal->Reached != progress.Reached ||
        !sameFigures(record.ideal->Figures, s)) {
      QTest::qFail(qPrintable(where() + "\n  the record's sizing is not the core's"), __FILE__, __LINE__);
      return StepResult::Other;
    }
    // Figures of the stages before a failing formula are shown all the same.
    expectWrites(record);
    if (progress.Reached >= IdealStage::PreScaler) model.slot = s.MarkerSlot;
    if (progress.StoppedBy) {
      expectWarning(ExplainIdealFailure(progress, current, capacity));
      return StepResult::Failed;
    }
    expectBar(s.FullScaleAcr, ExplainShareFailure(capacity));
    return model.boxes.isEmpty() ? StepResult::Completed : StepResult::Failed;
  }

  StepResult expectCalculateSecond() {
    model.slot = -1;
    const QString resistorText = model.texts[QStringLiteral("SnsRtxt")];
    if (Guarded(resistorText)) return StepResult::Guarded;
    const std::string resistor = resistorText.toStdString();
    const std::string capacity = model.texts[QStringLiteral("BattCapTxt")].toStdString();
    const double preScaler = ReadNumber(model.texts[QStringLiteral("PreSclrComb")].toStdString());
    const auto sized = SizeFromResistorAndPreScaler(resistor, preScaler);
    const form::CommandRecord record =
        form::AdjustedCommand(resistor, model.texts[QStringLiteral("PreSclrComb")].toStdString(), capacity,
                              scale()->X1(), scale()->X2());
    if (record.stopped || record.adjusted.has_value() != static_cast<bool>(sized) ||
        (sized && (record.adjusted->MaxCurrent != sized->MaxCurrent || record.adjusted->ChargeLsb != sized->ChargeLsb ||
                   record.adjusted->FullScaleAcr != sized->FullScaleAcr))) {
      QTest::qFail(qPrintable(where() + "\n  the record's sizing is not the core's"), __FILE__, __LINE__);
      return StepResult::Other;
    }
    if (!sized) {
      expectWarning(ExplainAdjustedFailure(sized.failure(), resistor));
      return StepResult::Failed;
    }
    expectWrites(record);
    expectBar(sized->FullScaleAcr, ExplainShareFailure(capacity));
    return model.boxes.isEmpty() ? StepResult::Completed : StepResult::Failed;
  }

  // --- the user's actions ----------------------------------------------------

  // Printable characters only; a pair of surrogates types as one character.
  static bool Typeable(const QString& text) {
    if (text.size() > kLongestTyped) return false;
    for (qsizetype i = 0; i < text.size(); ++i) {
      const QChar c = text[i];
      if (c.isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
        ++i;
      } else if (!c.isPrint()) {
        return false;
      }
    }
    return true;
  }
  // ASCII through QTest's key table; anything else arrives as an input
  // method delivers it, as the text of a key it does not name.
  static void typeKeys(QLineEdit* edit, const QString& text) {
    for (qsizetype i = 0; i < text.size(); ++i) {
      const QChar c = text[i];
      if (c.unicode() < 0x80) {
        QTest::keyClick(edit, static_cast<char>(c.unicode()));
        continue;
      }
      const qsizetype length = c.isHighSurrogate() ? 2 : 1;
      QTest::sendKeyEvent(QTest::Click, edit, Qt::Key_unknown, text.mid(i, length), Qt::NoModifier);
      i += length - 1;
    }
  }
  // Short plain texts are typed key by key, the rest pasted; now and then the
  // new text goes after what the box holds.
  void enter(const char* name, const QString& typed, TextMonkey& monkey) {
    QLineEdit* edit = box(name);
    const bool append = edit->text().size() <= kLongestTyped && monkey.Chance(15);
    // A paste beyond the box's limit keeps the limit's worth of its start.
    const QString expected = (append ? edit->text() + typed : typed).left(input::kMaxTextLength);
    if (Typeable(typed)) {
      if (!append) edit->clear();
      edit->end(false);
      typeKeys(edit, typed);
      note(QStringLiteral("type %1 into %2%3").arg(Describe(typed), QLatin1String(name), QLatin1String(append ? " after its text" : "")));
    } else {
      edit->setText(expected);
      note(QStringLiteral("paste %1 into %2%3").arg(Describe(typed), QLatin1String(name), QLatin1String(append ? " after its text" : "")));
    }
    QVERIFY2(edit->text() == expected, qPrintable(where() + "\n  " + name + " reads " + Describe(edit->text())));
    model.texts[QString::fromLatin1(name)] = expected;
    model.typedBoxes.insert(QString::fromLatin1(name));
  }

  // --- the checks after every step -----------------------------------------

  void checkModel(const std::vector<int>& arrows) {
    for (const QWidget* w : textControls) {
      const QString name = w->objectName();
      QVERIFY2(textOf(w) == model.texts.value(name),
               qPrintable(where() + "\n  " + name + " reads " + Describe(textOf(w)) + ", the sizing core says " +
                          Describe(model.texts.value(name))));
    }
    const std::vector<int> expectedSlots = model.slot < 0 ? std::vector<int>{} : std::vector<int>{model.slot};
    QVERIFY2(arrows == expectedSlots, qPrintable(where() + "\n  arrows shown do not match the sizing core's slot " +
                                                QString::number(model.slot)));
    QVERIFY2(barWidth() == model.bar, qPrintable(where() + QStringLiteral("\n  bar is %1 twips, the sizing core says %2")
                                                              .arg(barWidth(), 0, 'g', 9)
                                                              .arg(model.bar, 0, 'g', 9)));
    QVERIFY2(boxes.size() == model.boxes.size(),
             qPrintable(where() + QStringLiteral("\n  %1 boxes shown, %2 expected").arg(boxes.size()).arg(model.boxes.size())));
    for (qsizetype i = 0; i < boxes.size(); ++i) {
      QVERIFY2(boxes[i].text == model.boxes[i].text && boxes[i].icon == model.boxes[i].icon &&
                   boxes[i].title == model.boxes[i].title,
               qPrintable(where() + "\n  box says " + Describe(boxes[i].text) + ", expected " +
                          Describe(model.boxes[i].text)));
    }
  }

  // Only what the program wrote: the user's own texts may spell "inf".
  void checkNoFailedValueShown() {
    for (const QWidget* w : textControls) {
      const QString name = w->objectName();
      if (model.typedBoxes.contains(name)) continue;
      QString written = textOf(w);
      if (name == QStringLiteral("BattCapLbl") && model.echoed) written.chop(model.capacityEcho.size());
      QVERIFY2(!ShowsFailedValue(written), qPrintable(where() + "\n  " + name + " shows " + Describe(written)));
    }
    bool typedFailedValue = false;
    for (const char* name : {"ImaxTxt", "BattCapTxt", "SnsRtxt"}) typedFailedValue |= ShowsFailedValue(box(name)->text());
    for (const MessageBoxRequest& shown : boxes) {
      QVERIFY2(typedFailedValue || !ShowsFailedValue(shown.text),
               qPrintable(where() + "\n  the box shows " + Describe(shown.text)));
    }
  }

  // Before any command draws it the bar keeps its laid-out width. After, it
  // never passes the scale's span and never goes below 0, except as the
  // unclamped formula allows for inputs that read negative: a negative
  // capacity gives a negative width, and a capacity further below 0 than a
  // negative ACR gives more than the span. It is always a finite number.
  void checkBar() {
    const float width = barWidth();
    const float span = scale()->X2() - scale()->X1();
    QVERIFY2(std::isfinite(width), qPrintable(where() + QStringLiteral("\n  bar width %1").arg(width)));
    if (!model.barDrawn) {
      QVERIFY2(width == kLaidOutBarWidth, qPrintable(where() + QStringLiteral("\n  bar width %1").arg(width)));
      return;
    }
    const bool negativeCapacity = model.barCapacity < 0;
    const bool beyondNegativeAcr = model.barCapacity < model.barAcr && model.barAcr < 0;
    QVERIFY2(width >= 0 || negativeCapacity,
             qPrintable(where() + QStringLiteral("\n  bar width %1 from a capacity of %2").arg(width).arg(model.barCapacity)));
    QVERIFY2(width <= span || beyondNegativeAcr,
             qPrintable(where() + QStringLiteral("\n  bar width %1 beyond the span %2, ACR %3, capacity %4")
                                      .arg(width).arg(span).arg(model.barAcr).arg(model.barCapacity)));
  }

  void checkStep(StepResult outcome, const Snapshot& before) {
    QString trouble;
    const std::vector<int> arrows = shownSlots(&trouble);
    QVERIFY2(trouble.isEmpty(), qPrintable(where() + "\n  " + trouble));
    switch (outcome) {
      case StepResult::Guarded:
        QVERIFY2(arrows.empty() && boxes.isEmpty(), qPrintable(where() + "\n  the guard showed an arrow or a box"));
        {
          Snapshot after = snapshot();
          Snapshot expected = before;
          expected.arrows.clear();
          QVERIFY2(after == expected, qPrintable(where() + "\n  the guard changed a caption or the bar"));
        }
        break;
      case StepResult::Completed:
        QVERIFY2(boxes.isEmpty(), qPrintable(where() + "\n  a box after a sizing the core completes"));
        break;
      case StepResult::Failed:
        QVERIFY2(boxes.size() == 1 && boxes[0].icon == QMessageBox::Warning,
                 qPrintable(where() + "\n  no warning after a sizing the core fails"));
        break;
      case StepResult::Other:
        break;
    }
    checkModel(arrows);
    if (QTest::currentTestFailed()) return;
    checkNoFailedValueShown();
    if (QTest::currentTestFailed()) return;
    checkBar();
  }

  // One random action; *result says what the model expects of it.
  void act(TextMonkey& monkey, StepResult* result) {
    *result = StepResult::Other;
    auto* list = control<QComboBox>(QStringLiteral("PreSclrComb"));
    const std::size_t roll = monkey.Below(100);
    if (roll < 22) {
      enter("ImaxTxt", monkey.Any(), monkey);
      return;
    }
    if (roll < 44) {
      enter("BattCapTxt", monkey.Any(), monkey);
      return;
    }
    if (roll < 70) {
      note(QStringLiteral("click Calc1Btn with %1 mA, %2 mAh")
               .arg(Describe(box("ImaxTxt")->text()), Describe(box("BattCapTxt")->text())));
      *result = expectCalculate();
      QTest::mouseClick(control<QPushButton>(QStringLiteral("Calc1Btn")), Qt::LeftButton);
      return;
    }
    if (roll < 77) {
      // The resistor box is read-only to the user; the test writes it as the commands do.
      const QString resistor = monkey.Any().left(input::kMaxTextLength);  // as much as the box takes
      box("SnsRtxt")->setText(resistor);
      model.texts[QStringLiteral("SnsRtxt")] = resistor;
      model.typedBoxes.insert(QStringLiteral("SnsRtxt"));
      note(QStringLiteral("set SnsRtxt to %1").arg(Describe(resistor)));
      return;
    }
    if (roll < 82) {
      list->setCurrentIndex(static_cast<int>(monkey.Below(static_cast<std::size_t>(list->count()))));
      model.texts[QStringLiteral("PreSclrComb")] = list->currentText();
      note(QStringLiteral("pick M = %1").arg(list->currentText()));
      return;
    }
    if (roll < 93) {
      note(QStringLiteral("click Calc2Btn with %1 mOhm, M = %2")
               .arg(Describe(box("SnsRtxt")->text()), list->currentText()));
      *result = expectCalculateSecond();
      QTest::mouseClick(control<QPushButton>(QStringLiteral("Calc2Btn")), Qt::LeftButton);
      return;
    }
    if (roll < 98) {
      const bool equations = monkey.Chance(50);
      note(equations ? QStringLiteral("Equations menu") : QStringLiteral("Help menu"));
      model.boxes << (equations ? MessageBoxRequest{EquationsText(), QMessageBox::Information, kEquationsTitle}
                                : MessageBoxRequest{HelpText(), QMessageBox::Information, kHelpTitle});
      control<QAction>(equations ? QStringLiteral("mnuEquationsItem") : QStringLiteral("mnuHelpItem"))->trigger();
      return;
    }
    // Paint whatever the window holds now, long captions included.
    note(QStringLiteral("repaint"));
    const QPixmap picture = form->grab();
    QVERIFY2(!picture.isNull(), qPrintable(where()));
  }

 private slots:
  void initTestCase() {
    bool ok = true;
    if (qEnvironmentVariableIsSet("KVG_MONKEY_SEED")) seed = qEnvironmentVariable("KVG_MONKEY_SEED").toULongLong(&ok);
    QVERIFY2(ok, "KVG_MONKEY_SEED must be a whole number");
    if (qEnvironmentVariableIsSet("KVG_MONKEY_STEPS")) steps = qEnvironmentVariable("KVG_MONKEY_STEPS").toInt(&ok);
    QVERIFY2(ok && steps > 0, "KVG_MONKEY_STEPS must be a count above 0");
    qInfo("monkey seed %llu, %d steps (KVG_MONKEY_SEED and KVG_MONKEY_STEPS change them)",
          static_cast<unsigned long long>(seed), steps);
  }

  void init() {
    QVERIFY(showForm());
    OpenSecondColumn(form.get());
  }
  void cleanup() { closeForm(); }

  void randomStepsAgreeWithTheSizingCore() {
    // The model starts from the window as it opens; form1_test checks that state.
    textControls.clear();
    model = Model{};
    for (QWidget* w : form->findChildren<QWidget*>()) {
      if (w->objectName().isEmpty()) continue;
      if (qobject_cast<QLabel*>(w) || qobject_cast<QLineEdit*>(w) || qobject_cast<QComboBox*>(w)) {
        textControls << w;
        model.texts[w->objectName()] = textOf(w);
      }
    }
    QVERIFY(textControls.size() > 20);
    QString trouble;
    QVERIFY(shownSlots(&trouble) == std::vector<int>{0});
    model.bar = barWidth();

    TextMonkey monkey(seed);
    int completed = 0, failed = 0, guarded = 0;
    qint64 slowest = 0;
    QString slowestStep;
    for (step = 0; step < steps; ++step) {
      boxes.clear();
      model.boxes.clear();
      const Snapshot before = snapshot();
      QElapsedTimer timer;
      timer.start();
      StepResult outcome = StepResult::Other;
      act(monkey, &outcome);
      const qint64 took = timer.elapsed();
      if (QTest::currentTestFailed()) return;
      if (took > slowest) {
        slowest = took;
        slowestStep = recent.back();
      }
      checkStep(outcome, before);
      if (QTest::currentTestFailed()) return;
      completed += outcome == StepResult::Completed;
      failed += outcome == StepResult::Failed;
      guarded += outcome == StepResult::Guarded;
    }
    qInfo("%d steps: %d commands completed, %d warned, %d stopped by the guard; slowest step %lld ms (%s)", steps,
          completed, failed, guarded, slowest, qPrintable(slowestStep));
    // A monkey that never reached a figure would prove little.
    QVERIFY(steps < 500 || (completed > steps / 20 && failed > 0 && guarded > 0));
  }
};

}  // namespace kvg

QTEST_MAIN(kvg::MonkeyTest)
#include "monkey_test.moc"
