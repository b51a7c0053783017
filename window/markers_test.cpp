// The marker arrows over the chart and the capacity bar, through the window.
#include <QLabel>
#include <QLineEdit>
#include <QtTest>
#include <memory>

#include "window/filled_shape.h"
#include "window/form1.h"
#include "window/line_control.h"
#include "window/test_support.h"

namespace kvg {
namespace {

QString Member(const char* array, int slot) { return QStringLiteral("%1_%2").arg(QLatin1String(array)).arg(slot); }

// Records the order in which watched lines are hidden.
class HideRecorder : public QObject {
 public:
  // Object names in the order in which their Hide events arrived.
  QStringList hidden;
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Hide) hidden << watched->objectName();
    // False lets the event go on to the line, so watching changes nothing.
    return false;
  }
};

// The x of each slot's arrow tip in twips. At 15 twips to a pixel, slot 0 stands at 480 / 15 = 32
// px and slot 8 at 9360 / 15 = 624 px; all are multiples of 15, so the division is exact.
constexpr int kMarkerX[chip::kMarkerSlots] = {480, 1080, 2160, 3120, 4200, 5280, 6360, 7440, 9360};

}  // namespace

// Qt Test runs init and cleanup around every test function and every data row, so each starts with
// a new window and no marker or bar width carries over.
class MarkersTest : public QObject {
  Q_OBJECT

  std::unique_ptr<Form1> form;

  template <typename T = QWidget>
  T* control(const QString& name) const {
    return Control<T>(form.get(), name);
  }
  QList<int> shownSlots() const { return ShownSlots(form.get()); }
  float barWidth() const { return control<FilledShape>(QStringLiteral("BattCapBarShape"))->Width(); }
  QString capacityCaption() const { return control<QLabel>(QStringLiteral("BattCapLbl"))->text(); }
  void typeCapacity(const QString& text) { control<QLineEdit>(QStringLiteral("BattCapTxt"))->setText(text); }

 private slots:
  void init() { form = std::make_unique<Form1>(); }
  void cleanup() { form.reset(); }

  void hideAllMarkersHidesEveryLineInOrder();
  void showMarkerShowsOnlyItsTrio();
  void capacityBar_data();
  void capacityBar();
  void capacityBarFailureKeepsTheWidth();
  void arrowPointsIntoItsSegment_data();
  void arrowPointsIntoItsSegment();
};

void MarkersTest::hideAllMarkersHidesEveryLineInOrder() {
  // A line sends the Hide event that the recorder waits for when it goes from visible to hidden,
  // so the window and all the markers are shown first.
  form->show();
  for (int slot = 0; slot < chip::kMarkerSlots; ++slot) form->ShowMarker(slot);
  QCOMPARE(shownSlots().size(), chip::kMarkerSlots);
  HideRecorder recorder;
  QStringList expected;
  // The order expected is slot by slot, and within a slot Line2, Line3, Line4: Line2_0, Line3_0,
  // Line4_0, Line2_1 and so on.
  for (int slot = 0; slot < chip::kMarkerSlots; ++slot)
    for (const char* array : {"Line2", "Line3", "Line4"}) {
      expected << Member(array, slot);
      control(Member(array, slot))->installEventFilter(&recorder);
    }
  form->HideAllMarkers();
  QCOMPARE(recorder.hidden, expected);
  QCOMPARE(shownSlots(), QList<int>());
  form->HideAllMarkers();  // already hidden: still none
  QCOMPARE(shownSlots(), QList<int>());
}

void MarkersTest::showMarkerShowsOnlyItsTrio() {
  for (int slot = 0; slot < chip::kMarkerSlots; ++slot) {
    form->HideAllMarkers();
    form->ShowMarker(slot);
    QCOMPARE(shownSlots(), QList<int>({slot}));
  }
  // The loop ended with slot 8 shown, so adding slot 2 without hiding first must leave both.
  form->ShowMarker(2);  // hides nothing that was shown
  QCOMPARE(shownSlots(), QList<int>({2, 8}));
}

// The expected width is 9960 * capacity / ACR while the capacity is no more than the ACR, and the
// full 9960 beyond it. A negative ACR is below any positive capacity, so it gives a full bar; a
// negative capacity stays in the proportional branch and gives a negative width.
void MarkersTest::capacityBar_data() {
  QTest::addColumn<double>("acr");
  QTest::addColumn<QString>("capacity");
  QTest::addColumn<double>("width");
  QTest::newRow("proportional") << 174.08 << "100" << 9960.0 * 100 / 174.08;  // about 5721.51
  QTest::newRow("nearly full") << 557.06 << "550" << 9960.0 * 550 / 557.06;   // about 9833.77
  QTest::newRow("equal: proportional branch") << 550.0 << "550" << 9960.0;
  QTest::newRow("capacity beyond the ACR") << 999.99 << "1000" << 9960.0;
  QTest::newRow("empty bar") << 4.35 << "0.0" << 0.0;
  QTest::newRow("negative ACR") << -4.35 << "1000" << 9960.0;
  QTest::newRow("unit typed after the number") << 999.99 << "1000mAh" << 9960.0;
  QTest::newRow("leading blanks") << 174.08 << "  100" << 9960.0 * 100 / 174.08;
  QTest::newRow("negative capacity, unclamped") << 4.35 << "-1000" << -9960.0 * 1000 / 4.35;
}

void MarkersTest::capacityBar() {
  QFETCH(double, acr);
  QFETCH(QString, capacity);
  QFETCH(double, width);
  typeCapacity(capacity);
  const Outcome<double> shown = form->ShowCapacityBar(acr);
  QVERIFY(shown);
  // The tolerance is relative for widths above 1 and absolute below, so the row that expects 0
  // does not ask for a tolerance of 0.
  QVERIFY2(qAbs(*shown - width) <= 1e-9 * qMax(1.0, qAbs(width)), qPrintable(QString::number(*shown, 'g', 17)));
  // The shape keeps its width as a float, so the expected double is narrowed the same way before
  // comparing.
  QCOMPARE(barWidth(), static_cast<float>(width));
  QCOMPARE(capacityCaption(), QStringLiteral("Battery Capacity (mAh): ") + capacity);
  QCOMPARE(control<QLineEdit>(QStringLiteral("BattCapTxt"))->text(), capacity);  // read, never written
}

void MarkersTest::capacityBarFailureKeepsTheWidth() {
  typeCapacity(QStringLiteral("100"));
  QVERIFY(form->ShowCapacityBar(174.08));
  const float before = barWidth();
  QVERIFY(qAbs(before - 5721.51f) < 0.01f);

  typeCapacity(QStringLiteral("0"));
  // Capacity 0 is not above ACR 0, so the proportion would be 0 / 0, which has no value to draw.
  const Outcome<double> failed = form->ShowCapacityBar(0);
  QVERIFY(!failed);
  QCOMPARE(failed.failure(), Failure::BarWidth);
  QCOMPARE(barWidth(), before);
  QCOMPARE(capacityCaption(), QStringLiteral("Battery Capacity (mAh): 0"));  // written before the failure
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
  form->show();
  form->HideAllMarkers();
  form->ShowMarker(slot);
  // The grab holds the central widget alone, so pixels count from the client area's corner. The
  // tip is at y = 4680 / 15 = 312 and the chart starts at 4800 / 15 = 320.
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
  // This is y = 316, 4 px below the tip, clear of the 3 px pen's round cap.
  QCOMPARE(client.pixelColor(tipX, kChartTop - 4), ground);  // a gap above the chart
  // The head's strokes reach 8 px to either side, 16 px up.
  QCOMPARE(client.pixelColor(tipX - 8, kTipY - 16), ink);
  QCOMPARE(client.pixelColor(tipX + 8, kTipY - 16), ink);
  // No other arrow is drawn.
  const int other = kMarkerX[(slot + 1) % chip::kMarkerSlots] / 15;
  // Height 300 is on the shaft, as checked above, so a second arrow would show ink here. The next
  // slot's column is sampled; slot 8 wraps round to slot 0.
  QCOMPARE(client.pixelColor(other, 300), ground);
}

}  // namespace kvg

QTEST_MAIN(kvg::MarkersTest)
#include "markers_test.moc"
