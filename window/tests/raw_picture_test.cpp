// The raw picture form: what the build writes comes back pixel for pixel,
// and bytes that are not a whole picture give no image rather than a crash.
#include <QtTest>
#include <cstring>

#include "window/raw_picture.h"

namespace kvg {
namespace {

QImage Sample(QImage::Format format) {
  QImage image(5, 3, format);  // an odd width, so no row is a multiple of 8 bytes by chance
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) image.setPixelColor(x, y, QColor(40 * x, 80 * y, 200, 255 - 60 * x));
  return image;
}

}  // namespace

class RawPictureTest : public QObject {
  Q_OBJECT

 private slots:
  void comesBackPixelForPixel_data() {
    QTest::addColumn<int>("drawn");
    QTest::addColumn<int>("stored");
    QTest::newRow("opaque") << int(QImage::Format_RGB32) << int(QImage::Format_RGB32);
    QTest::newRow("24-bit opaque") << int(QImage::Format_RGB888) << int(QImage::Format_RGB32);
    QTest::newRow("with alpha") << int(QImage::Format_ARGB32) << int(QImage::Format_ARGB32_Premultiplied);
  }
  void comesBackPixelForPixel() {
    QFETCH(int, drawn);
    QFETCH(int, stored);
    const QImage original = Sample(QImage::Format(drawn));
    const QImage back = RawPicture(RawPictureBytes(original));  // from a temporary: the image owns its pixels
    QCOMPARE(int(back.format()), stored);
    QCOMPARE(back, original.convertToFormat(QImage::Format(stored)));
  }

  void malformedBytesGiveNoImage_data() {
    QTest::addColumn<QByteArray>("bytes");
    const QByteArray good = RawPictureBytes(Sample(QImage::Format_RGB32));
    const auto patched = [&](int at, quint32 value) {
      QByteArray bytes = good;
      std::memcpy(bytes.data() + at, &value, sizeof value);
      return bytes;
    };
    QTest::newRow("empty") << QByteArray();
    QTest::newRow("half a header") << good.left(10);
    QTest::newRow("a PNG") << QByteArray("\x89PNG\r\n\x1a\n and more bytes than a header");
    QTest::newRow("one row short") << good.left(good.size() - 5 * 4);
    QTest::newRow("a byte too many") << good + '\0';
    QTest::newRow("the other byte order") << patched(4, 0x04030201);
    QTest::newRow("no width") << patched(8, 0);
    QTest::newRow("a height past the data") << patched(12, 0x7fffffff);
    QTest::newRow("a format it never stores") << patched(16, quint32(QImage::Format_Indexed8));
  }
  void malformedBytesGiveNoImage() {
    QFETCH(QByteArray, bytes);
    QVERIFY(RawPicture(bytes).isNull());
  }

  void aMissingResourceGivesNoImage() { QVERIFY(ReadRawPicture(QStringLiteral(":/no/such.pixels")).isNull()); }
};

}  // namespace kvg

QTEST_APPLESS_MAIN(kvg::RawPictureTest)
#include "raw_picture_test.moc"
