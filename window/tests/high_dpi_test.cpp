// The window on a 200 % screen; CTest runs this with QT_SCALE_FACTOR=2.
#include <QLabel>
#include <QLineEdit>
#include <QtTest>
#include <memory>

#include "window/filled_shape.h"
#include "window/form1.h"
#include "window/line_control.h"
#include "window/picture_label.h"
#include "window/pictures.h"
#include "window/tests/window_fixture.h"

namespace kvg {
namespace {

// Checks the window at two device pixels per logical pixel. initTestCase shows one window and
// grabs its client area once; the pixel tests then read that image, while others ask the live
// controls for their geometry, pictures or icon. Positions are written in logical pixels and
// multiplied by the ratio before they index the image. If the ratio is not 2, initTestCase fails
// and QTest runs none of the tests.
constexpr int kRatio = 2;
const QPoint kChartAt(16, 320);  // Image1's corner in the client, logical pixels
// Image2 stands at (288, 520) in the client and the chart at (16, 320), which puts the logo at
// (272, 200) inside the chart.
const QRect kLogoInChart(QPoint(272, 200), QSize(143, 33));

// QImage equality also compares the pixel format, so both sides of a comparison are brought to the
// same one.
QImage Rgb(const QImage& image) { return image.convertToFormat(QImage::Format_RGB32); }

// Whether the 2x2 device block of one logical pixel holds more than one colour.
bool FinerThanALogicalPixel(const QImage& image, QPoint device) {
  // The point must be the top left of a block, so both coordinates are even, and the block must
  // lie inside the image. An odd start would straddle two logical pixels and find differences that
  // blown-up pixels have too.
  const QRgb first = image.pixel(device);
  return image.pixel(device + QPoint(1, 0)) != first || image.pixel(device + QPoint(0, 1)) != first ||
         image.pixel(device + QPoint(1, 1)) != first;
}

}  // namespace

// The tests only read the window and the image, so one window serves them all and their order does
// not matter.
class HighDpiTest : public FormFixture {
  Q_OBJECT

  QImage client;  // the client area as drawn, in device pixels

  // Taken from the form's palette, so the pixel checks carry no theme colours of their own.
  QColor ground() const { return form->palette().color(QPalette::Window); }
  QColor ink() const { return form->palette().color(QPalette::WindowText); }

 private slots:
  void initTestCase() {
    QVERIFY2(qFuzzyCompare(qApp->devicePixelRatio(), qreal(kRatio)), "run with QT_SCALE_FACTOR=2");
    QVERIFY(showForm());
    // grab renders the widget at the screen's ratio, so the pixmap holds two pixels for each
    // logical one. The next check makes sure of it before the image is indexed that way.
    const QPixmap grabbed = form->centralWidget()->grab();
    QCOMPARE(grabbed.devicePixelRatio(), qreal(kRatio));
    client = Rgb(grabbed.toImage());
  }
  void cleanupTestCase() { closeForm(); }

  void clientHasTwiceThePixelsOfItsLogicalSize();
  void layoutKeepsItsLogicalPixels_data();
  void layoutKeepsItsLogicalPixels();
  void picturesAreTheir2xFiles_data();
  void picturesAreTheir2xFiles();
  void chartShowsThe2xPicturePixelForPixel();
  void chartSegmentEdgeTurnsWithinOneDevicePixel_data();
  void chartSegmentEdgeTurnsWithinOneDevicePixel();
  void linesAreSixDevicePixelsWide_data();
  void linesAreSixDevicePixelsWide();
  void barIsPaintedAtDeviceResolution();
  void windowIconHas2xImages_data();
  void windowIconHas2xImages();
};

void HighDpiTest::clientHasTwiceThePixelsOfItsLogicalSize() {
  QCOMPARE(form->centralWidget()->size(), QSize(759, 584));
  // 759 * 2 = 1518 and 584 * 2 = 1168.
  QCOMPARE(client.size(), QSize(1518, 1168));
}

void HighDpiTest::layoutKeepsItsLogicalPixels_data() {
  QTest::addColumn<QString>("name");
  QTest::addColumn<QRect>("pixels");  // as at 100 %
  QTest::newRow("ImaxTxt") << "ImaxTxt" << QRect(280, 24, 81, 24);
  QTest::newRow("Calc1Btn") << "Calc1Btn" << QRect(272, 104, 97, 33);
  QTest::newRow("ACRLbl") << "ACRLbl" << QRect(376, 232, 337, 25);
  QTest::newRow("BattCapBarShape") << "BattCapBarShape" << QRect(48, 184, 665, 9);
  QTest::newRow("Image1") << "Image1" << QRect(16, 320, 727, 242);
  QTest::newRow("Image2") << "Image2" << QRect(288, 520, 143, 33);
  QTest::newRow("Label16") << "Label16" << QRect(720, 568, 25, 17);
}

// QWidget::geometry is in logical pixels relative to the parent, so the scale factor must not show
// in these numbers.
void HighDpiTest::layoutKeepsItsLogicalPixels() {
  QFETCH(QString, name);
  QFETCH(QRect, pixels);
  QCOMPARE(control(name)->geometry(), pixels);
}

void HighDpiTest::picturesAreTheir2xFiles_data() {
  QTest::addColumn<QString>("name");
  QTest::addColumn<QString>("file");
  QTest::addColumn<QSize>("logical");
  QTest::newRow("chart") << "Image1" << pictures::kChart2x << QSize(727, 242);
  QTest::newRow("logo") << "Image2" << pictures::kLogo2x << QSize(143, 33);
}

void HighDpiTest::picturesAreTheir2xFiles() {
  QFETCH(QString, name);
  QFETCH(QString, file);
  QFETCH(QSize, logical);
  const QPixmap shown = control<QLabel>(name)->pixmap();
  QCOMPARE(shown.devicePixelRatio(), qreal(kRatio));
  QCOMPARE(shown.deviceIndependentSize(), QSizeF(logical));
  // size counts device pixels, unlike deviceIndependentSize above: the chart has 727 * 2 by 242 *
  // 2, that is 1454 by 484.
  QCOMPARE(shown.size(), logical * kRatio);
  QCOMPARE(Rgb(shown.toImage()), Rgb(QImage(file)));
}

void HighDpiTest::chartShowsThe2xPicturePixelForPixel() {
  const QImage chart = Rgb(QImage(pictures::kChart2x));
  const QImage logo = Rgb(QImage(pictures::kLogo2x));
  QCOMPARE(chart.size(), QSize(1454, 484));
  const QPoint chartAt = kChartAt * kRatio;
  const QRect logoAt(kLogoInChart.topLeft() * kRatio, kLogoInChart.size() * kRatio);
  int finer = 0;
  for (int y = 0; y < chart.height(); ++y)
    for (int x = 0; x < chart.width(); ++x) {
      const QPoint at(x, y);
      // The logo is drawn in front of the chart, so inside its rectangle the logo file gives the
      // expected pixel, read from the logo's own corner.
      const QRgb expected = logoAt.contains(at) ? logo.pixel(at - logoAt.topLeft()) : chart.pixel(at);
      if (client.pixel(chartAt + at) != expected)
        QFAIL(qPrintable(QStringLiteral("chart pixel %1,%2 differs from the 2x picture").arg(x).arg(y)));
      // Even coordinates mark the top left of each logical pixel's block. The chart's width and
      // height are even too, so the last block still ends inside it.
      if (x % 2 == 0 && y % 2 == 0 && FinerThanALogicalPixel(client, chartAt + at)) ++finer;
    }
  // A 1x picture blown up would fill every logical pixel with one colour.
  QVERIFY2(finer > 2000, qPrintable(QStringLiteral("only %1 logical pixels show finer detail").arg(finer)));
}

void HighDpiTest::chartSegmentEdgeTurnsWithinOneDevicePixel_data() {
  QTest::addColumn<int>("gap");  // the white chart column between two segments
  QTest::addColumn<QColor>("left");
  QTest::addColumn<QColor>("right");
  const QColor white(255, 255, 255);
  // Here the left side is as white as the gap, so this row tests just the edge on the right.
  QTest::newRow("unlabelled | M=2") << 20 << white << QColor(243, 249, 237);
  QTest::newRow("M=2 | M=4") << 90 << QColor(243, 249, 237) << QColor(236, 240, 225);
  QTest::newRow("M=16 | M=32") << 301 << QColor(196, 214, 154) << QColor(121, 145, 62);
  QTest::newRow("M=64 | M=128") << 442 << QColor(78, 99, 38) << QColor(43, 52, 28);
}

void HighDpiTest::chartSegmentEdgeTurnsWithinOneDevicePixel() {
  QFETCH(int, gap);
  QFETCH(QColor, left);
  QFETCH(QColor, right);
  const QColor white(255, 255, 255);
  // From the last device column of one colour to the first of the next, no blend between.
  const QColor expected[] = {left, left, white, white, right, right};
  for (const int chartY : {70, 100, 118})
    for (const int row : {0, 1}) {
      // Both device rows of the logical row are read: chart row 70 gives (320 + 70) * 2 = 780,
      // then 781.
      const int y = (kChartAt.y() + chartY) * kRatio + row;
      for (int i = 0; i < 6; ++i) {
        // Starts one logical pixel before the gap. For gap 20 that is (16 + 20 - 1) * 2 = 70:
        // columns 70 and 71 are the left colour, 72 and 73 the gap, 74 and 75 the right colour.
        const int x = (kChartAt.x() + gap - 1) * kRatio + i;
        QCOMPARE(client.pixelColor(x, y), expected[i]);
      }
    }
}

void HighDpiTest::linesAreSixDevicePixelsWide_data() {
  QTest::addColumn<QString>("name");
  QTest::addColumn<QPoint>("across");  // a logical point on the line
  QTest::addColumn<bool>("vertical");
  QTest::newRow("slot 0 shaft") << "Line2_0" << QPoint(32, 295) << true;
  QTest::newRow("left tick") << "Line8" << QPoint(48, 218) << true;
  // x = 400 keeps clear of the middle tick at 5640 / 15 = 376, whose ink would hide the edge of
  // the base line.
  QTest::newRow("base line") << "Line1" << QPoint(400, 224) << false;
}

void HighDpiTest::linesAreSixDevicePixelsWide() {
  QFETCH(QString, name);
  QFETCH(QPoint, across);
  QFETCH(bool, vertical);
  QVERIFY(control<LineControl>(name)->isVisible());
  // Scan across the line through its centre, in device pixels.
  const QPoint centre = across * kRatio;
  // The scan runs at right angles to the line, otherwise it would follow the ink and find no edge.
  const QPoint step = vertical ? QPoint(1, 0) : QPoint(0, 1);
  QList<int> inked;
  for (int i = -8; i <= 8; ++i) {
    const QColor seen = client.pixelColor(centre + i * step);
    if (seen == ink())
      inked << i;
    else
      QCOMPARE(seen, ground());  // full ink or none: the pen's edges are crisp
  }
  // A pen six pixels wide reaches three to each side of the centre. The centre is a boundary
  // between pixels, so the ink covers -3 to 2 and not -3 to 3.
  QCOMPARE(inked, QList<int>({-3, -2, -1, 0, 1, 2}));
  QCOMPARE(LineControl::kPenPixels * kRatio, 6);
}

void HighDpiTest::barIsPaintedAtDeviceResolution() {
  const auto* bar = control<FilledShape>(QStringLiteral("BattCapBarShape"));
  const QColor fill = FilledShape::FillColour();
  const QRect device(bar->geometry().topLeft() * kRatio, bar->size() * kRatio);
  // From the logical (48, 184), 665 by 9, with each number doubled.
  QCOMPARE(device, QRect(96, 368, 1330, 18));
  // Straight edges land on device pixel boundaries.
  const int middleX = device.center().x();
  QCOMPARE(client.pixelColor(middleX, device.top() - 1), ground());
  for (int y = device.top(); y <= device.bottom(); ++y) QCOMPARE(client.pixelColor(middleX, y), fill);
  // QRect::bottom is the last row inside, 368 + 18 - 1 = 385, so one more is the first row
  // outside.
  QCOMPARE(client.pixelColor(middleX, device.bottom() + 1), ground());
  const int middleY = device.center().y();
  QCOMPARE(client.pixelColor(device.left() - 1, middleY), ground());
  QCOMPARE(client.pixelColor(device.left(), middleY), fill);
  // The rounded corner is shaded at device resolution, not in 2x2 blocks.
  int finer = 0;
  // Steps of two from an even corner visit nine whole blocks in the 6 by 6 pixels at the top left.
  for (int y = device.top(); y < device.top() + 6; y += 2)
    for (int x = device.left(); x < device.left() + 6; x += 2) finer += FinerThanALogicalPixel(client, {x, y}) ? 1 : 0;
  QVERIFY(finer > 0);
}

void HighDpiTest::windowIconHas2xImages_data() {
  QTest::addColumn<int>("logical");
  QTest::addColumn<QString>("file");
  QTest::newRow("16 px from the 32 px image") << 16 << pictures::kIcon32;
  QTest::newRow("32 px from the 64 px image") << 32 << pictures::kIcon64;
}

void HighDpiTest::windowIconHas2xImages() {
  QFETCH(int, logical);
  QFETCH(QString, file);
  // Asking for 16 logical pixels at ratio 2 needs 32 real ones, so the 32 px image must come back
  // unscaled.
  const QPixmap icon = form->windowIcon().pixmap(QSize(logical, logical), kRatio);
  QCOMPARE(icon.size(), QSize(logical, logical) * kRatio);
  QCOMPARE(icon.devicePixelRatio(), qreal(kRatio));
  QImage image(file);
  image.setDevicePixelRatio(kRatio);
  // This format keeps the alpha channel, so the icon's transparency is compared too.
  // Premultiplying turns fully transparent pixels to zero, whatever colour the file stored under
  // them.
  QCOMPARE(icon.toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied),
           image.convertToFormat(QImage::Format_ARGB32_Premultiplied));
}

}  // namespace kvg

// QApplication reads QT_SCALE_FACTOR as it starts, so the variable must be in the environment
// before main runs; a slot would set it too late.
QTEST_MAIN(kvg::HighDpiTest)
#include "high_dpi_test.moc"
