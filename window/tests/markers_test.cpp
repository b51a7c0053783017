// The marker arrows over the chart and the capacity bar, through the window's
// Calculate button as a user sees them.
#include <QLabel>
#include <QLineEdit>
#include <QtTest>

#include "sizing/failure_text.h"
#include "window/filled_shape.h"
#include "window/form1.h"
#include "window/line_control.h"
#include "window/tests/window_fixture.h"

namespace kvg {
namespace {

// Records the order in which watched lines are hidden.
class HideRecorder : public QObject {
 public:
  QStringList hidden;
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Hide) hidden << watched->objectName();
    return false;
  }
};

constexpr int kMarkerX[chip::kMarkerSlots] = {480, 1080, 2160, 3120, 4200, 5280, 6360, 7440, 9360};

}  // namespace

class MarkersTest : public FormFixture {
  Q_OBJECT

  float barWidth() const { return control<FilledShape>(QStringLiteral("BattCapBarShape"))->Width(); }

 private slots:
  void init() { QVERIFY(showForm()); }
  void cleanup() { closeForm(); }

  void calculateHidesTheShownArrowLineByLine();
  void calculateShowsOnlyTheTrioOfItsSlot();
  void capacityBar_data();
  void capacityBar();
  void capacityBarFailureKeepsTheWidth();
  void arrowPointsIntoItsSegment_data();
  void arrowPointsIntoItsSegment();
};

void MarkersTest::calculateHidesTheShownArrowLineByLine() {
  for (int slot = 0; slot < chip::kMarkerSlots; ++slot) {
    calculateForSlot(slot);
    QCOMPARE(shownSlots(), QList<int>({slot}));
    HideRecorder recorder;
    for (int watched = 0; watched < chip::kMarkerSlots; ++watched)
      for (const char* array : kArrowLines) control(Member(array, watched))->installEventFilter(&recorder);
    type(QStringLiteral("ImaxTxt"), QString());  // the guard stops after the arrows are hidden
    QTest::mouseClick(control(QStringLiteral("Calc1Btn")), Qt::LeftButton);
    QCOMPARE(recorder.hidden, QStringList({Member("Line2", slot), Member("Line3", slot), Member("Line4", slot)}));
    QCOMPARE(shownSlots(), QList<int>());
    QTest::mouseClick(control(QStringLiteral("Calc1Btn")), Qt::LeftButton);  // already hidden: still none
    QCOMPARE(shownSlots(), QList<int>());
    QCOMPARE(recorder.hidden.size(), 3);
  }
  QVERIFY(boxes.isEmpty());
}

void MarkersTest::calculateShowsOnlyTheTrioOfItsSlot() {
  // Up the ladder and back down: each run leaves the arrow of its own slot alone.
  for (const int slot : {0, 1, 2, 3, 4, 5, 6, 7, 8, 7, 2, 0, 8}) {
    calculateForSlot(slot);
    QCOMPARE(shownSlots(), QList<int>({slot}));
  }
  QVERIFY(boxes.isEmpty());
}

void MarkersTest::capacityBar_data() {
  QTest::addColumn<QString>("current");
  QTest::addColumn<QString>("capacity");
  QTest::addColumn<QString>("acr");  // as its caption shows it
  QTest::addColumn<double>("width");
  QTest::newRow("proportional") << "1000" << "100" << "174.08" << 9960.0 * 100 / 174.08;  // about 5721.51
  QTest::newRow("nearly full") << "100" << "550" << "557.06" << 9960.0 * 550 / 557.06;    // about 9833.77
  QTest::newRow("equal: proportional branch") << "100" << "278.53" << "278.53" << 9960.0 * 278.53 / 278.53;
  QTest::newRow("capacity beyond the ACR") << "100" << "1000" << "999.99" << 9960.0;
  QTest::newRow("empty bar") << "100" << "0.0" << "4.35" << 0.0;
  QTest::newRow("negative ACR") << "-100" << "1000" << "-4.35" << 9960.0;
  QTest::newRow("unit typed after the number") << "100" << "1000mAh" << "999.99" << 9960.0;
  QTest::newRow("leading blanks") << "1000" << "  100" << "174.08" << 9960.0 * 100 / 174.08;
  QTest::newRow("negative capacity, unclamped") << "100" << "-1000" << "4.35" << -9960.0 * 1000 / 4.35;
}

void MarkersTest::capacityBar() {
  QFETCH(QString, current);
  QFETCH(QString, capacity);
  QFETCH(QString, acr);
  QFETCH(double, width);
  calculate(current, capacity);
  QCOMPARE(textOf(QStringLiteral("ACRLbl")), QStringLiteral("Actual Full Scale ACR (mAh): ") + acr);
  QCOMPARE(barWidth(), static_cast<float>(width));
  QCOMPARE(textOf(QStringLiteral("BattCapLbl")), QStringLiteral("Battery Capacity (mAh): ") + capacity);
  QCOMPARE(textOf(QStringLiteral("BattCapTxt")), capacity);  // read, never written
  QVERIFY(boxes.isEmpty());
}

void MarkersTest::capacityBarFailureKeepsTheWidth() {
  calculate(QStringLiteral("1000"), QStringLiteral("100"));
  const float before = barWidth();
  QVERIFY(qAbs(before - 5721.51f) < 0.01f);

  // An ACR that rounds to 0 under a capacity of 0 leaves no share to draw.
  calculate(QStringLiteral("0.1"), QStringLiteral("0.0"));
  QCOMPARE(textOf(QStringLiteral("ACRLbl")), QStringLiteral("Actual Full Scale ACR (mAh): 0"));
  QCOMPARE(boxes.size(), 1);
  QCOMPARE(boxes[0].text, QString::fromStdString(ExplainShareFailure("0.0")));
  QCOMPARE(barWidth(), before);
  QCOMPARE(textOf(QStringLiteral("BattCapLbl")), QStringLiteral("Battery Capacity (mAh): 0.0"));  // written before the failure
}

void MarkersTest::arrowPointsIntoItsSegment_data() {
  QTest::addColumn<int>("slot");
  QTest::addColumn<QColor>("segment");  // the chart's colour under the tip
  QTest::newRow("slot 0: unfilled first") << 0 << QColor(255, 255, 255);
  QTest::newRow("slot 1: M=2") << 1 << QColor(243, 249, 237);
  QTest::newRow("slot 2: M=4") << 2 << QColor(236, 240, 225);
  QTest::newRow("slot 3: M=8") << 3 << QColor(218, 228, 193);
  QTest::newRow("slot 4: M=16") << 4 << QColor(196, 214, 154);
  QTest::newRow("slot 5: M=32") << 5 << QColor(121, 145, 62);
  QTest::newRow("slot 6: M=64") << 6 << QColor(78, 99, 38);
  QTest::newRow("slot 7: M=128 below 5.5h") << 7 << QColor(43, 52, 28);
  QTest::newRow("slot 8: M=128 beyond 5.5h") << 8 << QColor(43, 52, 28);
}

void MarkersTest::arrowPointsIntoItsSegment() {
  QFETCH(int, slot);
  QFETCH(QColor, segment);
  calculateForSlot(slot);
  const QImage client = form->centralWidget()->grab().toImage();
  const QColor ink = form->palette().color(QPalette::WindowText);
  const QColor ground = form->palette().color(QPalette::Window);
  const int tipX = kMarkerX[slot] / 15;
  constexpr int kTipY = 4680 / 15;
  constexpr int kChartTop = 4800 / 15;

  QCOMPARE(client.pixelColor(tipX, kChartTop + 70), segment);  // the prescaler band
  QCOMPARE(client.pixelColor(tipX, kChartTop + 100), segment);
  // The shaft stands in the tip's column above the chart, down to the tip.
  for (const int y : {4200 / 15, 300, kTipY}) QCOMPARE(client.pixelColor(tipX, y), ink);
  QCOMPARE(client.pixelColor(tipX, kChartTop - 4), ground);  // a gap above the chart
  // The head's strokes reach 8 px to either side, 16 px up.
  QCOMPARE(client.pixelColor(tipX - 8, kTipY - 16), ink);
  QCOMPARE(client.pixelColor(tipX + 8, kTipY - 16), ink);
  // No other arrow is drawn.
  const int other = kMarkerX[(slot + 1) % chip::kMarkerSlots] / 15;
  QCOMPARE(client.pixelColor(other, 300), ground);
}

}  // namespace kvg

QTEST_MAIN(kvg::MarkersTest)
#include "markers_test.moc"
