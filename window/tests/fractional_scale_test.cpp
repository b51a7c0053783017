// The window at a fractional scale; CTest runs this with QT_SCALE_FACTOR at
// 1.25, 1.5 and 1.75. The pictures come from the 2x files brought down to
// the screen's pixels, never from the 1x files blown up.
#include <QLabel>
#include <QtTest>
#include <algorithm>

#include "window/form1.h"
#include "window/picture_label.h"
#include "window/pictures.h"
#include "window/tests/window_fixture.h"

namespace kvg {
namespace {

const QPoint kChartAt(16, 320);  // Image1's corner in the client, logical pixels
const QSize kChart(727, 242);
const QSize kLogo(143, 33);

QImage Rgb(const QImage& image) { return image.convertToFormat(QImage::Format_RGB32); }

QSize DeviceSize(QSize logical, qreal ratio) {
  return {qRound(logical.width() * ratio), qRound(logical.height() * ratio)};
}

// How sharp the chart's edges are: the largest grey step between two
// neighbouring device pixels anywhere in it, across or down. A clean edge of
// black on white that meets a pixel boundary gives 255; the 1x pixels blown up
// smoothly by a ratio r give at most about 255 / r.
int EdgeSharpness(const QImage& image, QRect chart) {
  int sharpest = 0;
  for (int y = chart.top(); y < chart.bottom(); ++y)
    for (int x = chart.left(); x < chart.right(); ++x) {
      const int here = qGray(image.pixel(x, y));
      sharpest =
          std::max({sharpest, qAbs(qGray(image.pixel(x + 1, y)) - here), qAbs(qGray(image.pixel(x, y + 1)) - here)});
    }
  return sharpest;
}

// Pixels only: a PNG named @2x comes with a ratio of 2 of its own.
QImage Pixels(const QImage& image) {
  QImage pixels = Rgb(image);
  pixels.setDevicePixelRatio(1);
  return pixels;
}

}  // namespace

class FractionalScaleTest : public FormFixture {
  Q_OBJECT

  qreal ratio = 0;
  QImage client;  // the client area as drawn, in device pixels

 private slots:
  void initTestCase() {
    ratio = qApp->devicePixelRatio();
    QVERIFY2(ratio > 1 && ratio < 2, "run with QT_SCALE_FACTOR between 1 and 2");
    QVERIFY(showForm());
    client = Rgb(form->centralWidget()->grab().toImage());
  }
  void cleanupTestCase() { closeForm(); }

  void picturesAreThe2xFilesBroughtDownSmoothly_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("file2x");
    QTest::addColumn<QSize>("logical");
    QTest::newRow("chart") << "Image1" << pictures::kChart2x << kChart;
    QTest::newRow("logo") << "Image2" << pictures::kLogo2x << kLogo;
  }
  void picturesAreThe2xFilesBroughtDownSmoothly() {
    QFETCH(QString, name);
    QFETCH(QString, file2x);
    QFETCH(QSize, logical);
    const QPixmap shown = control<QLabel>(name)->pixmap();
    QCOMPARE(shown.devicePixelRatio(), ratio);
    QCOMPARE(shown.size(), DeviceSize(logical, ratio));
    QCOMPARE(Pixels(shown.toImage()), Pixels(QImage(file2x).scaled(DeviceSize(logical, ratio), Qt::IgnoreAspectRatio,
                                                                   Qt::SmoothTransformation)));
  }

  // On the screen the chart's edges are as sharp as at 1x, and sharper than
  // the 1x file blown up.
  void chartEdgesOnTheScreenAreSharperThanThe1xBlownUp() {
    const QRect onScreenChart(QPoint(qRound(kChartAt.x() * ratio), qRound(kChartAt.y() * ratio)),
                              DeviceSize(kChart, ratio));
    const auto scaled = [this](const QString& file) {
      return Rgb(QImage(file).scaled(DeviceSize(kChart, ratio), Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    };
    const int onScreen = EdgeSharpness(client, onScreenChart);
    const int from2x = EdgeSharpness(scaled(pictures::kChart2x), QRect(QPoint(), DeviceSize(kChart, ratio)));
    const int from1x = EdgeSharpness(scaled(pictures::kChart), QRect(QPoint(), DeviceSize(kChart, ratio)));
    qInfo("chart edge sharpness at %.2f: %d on the screen, %d from the 2x file, %d from the 1x file", ratio, onScreen,
          from2x, from1x);
    QVERIFY2(onScreen >= from2x, "the screen blurs the chart beyond its 2x file");
    QVERIFY2(onScreen >= 250, "an edge of the chart is softer than at 1x");
    QVERIFY2(onScreen > from1x + 20, "the chart is no sharper than the 1x picture blown up");
  }

  void pictureFileFollowsTheRatio_data() {
    QTest::addColumn<qreal>("given");
    QTest::addColumn<int>("file");
    QTest::newRow("0.5") << 0.5 << 0;
    QTest::newRow("1") << 1.0 << 0;
    QTest::newRow("1.01") << 1.01 << 1;
    QTest::newRow("1.25") << 1.25 << 1;
    QTest::newRow("1.5") << 1.5 << 1;
    QTest::newRow("1.75") << 1.75 << 1;
    QTest::newRow("2") << 2.0 << 1;
    QTest::newRow("3") << 3.0 << 1;
  }
  void pictureFileFollowsTheRatio() {
    QFETCH(qreal, given);
    QFETCH(int, file);
    QCOMPARE(PictureFileForRatio(given), file);
  }

  // At a file's own ratio its pixels are shown as they are, nothing rescaled.
  void aFileAtItsOwnRatioIsShownUntouched_data() {
    QTest::addColumn<QString>("file");
    QTest::addColumn<int>("fileRatio");
    QTest::newRow("1x at 1") << pictures::kChart << 1;
    QTest::newRow("2x at 2") << pictures::kChart2x << 2;
  }
  void aFileAtItsOwnRatioIsShownUntouched() {
    QFETCH(QString, file);
    QFETCH(int, fileRatio);
    const QImage image(file);
    const QPixmap shown = PictureForRatio(image, fileRatio, fileRatio);
    QCOMPARE(shown.devicePixelRatio(), qreal(fileRatio));
    QCOMPARE(shown.deviceIndependentSize(), QSizeF(kChart));
    QCOMPARE(Pixels(shown.toImage()), Pixels(image));
  }
};

}  // namespace kvg

QTEST_MAIN(kvg::FractionalScaleTest)
#include "fractional_scale_test.moc"
