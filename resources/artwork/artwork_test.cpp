/*
 * Checks the artwork files stored in KVG_RESOURCES_DIR against fixed coordinates, colours and
 * sizes, without calling the drawing code, so changed drawing shows up here only once the files
 * are written again. The chart is loaded at both scales before the tests run and shared by them,
 * while the other tests load their own files. Chart positions are given in 1x pixels and
 * multiplied by the scale for the doubled picture. Most pixel checks demand exact equality, so
 * flat areas must be free of blending.
 */
#include <QColor>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QSet>
#include <QTest>
#include <QXmlStreamReader>
#include <QtEndian>

#include <algorithm>
#include <cmath>
#include <functional>

namespace kvg::art {
namespace {

const QColor white(255, 255, 255);
const QColor black(0, 0, 0);
const QColor red(128, 0, 0);
const QColor silver(192, 192, 192);
const QColor currentBlue(143, 179, 228);
const QColor capacityBlue(84, 142, 214);

// Columns x0 and x1 are both part of the segment: M=2 runs from 21 to 89 and is 69 pixels wide. A
// dark segment carries white text, a light one black.
struct Segment {
  const char* name;
  int x0;
  int x1;
  QColor fill;
  bool dark;
};

// The order matters, because markerColours_data picks fills by index. Neighbours leave one free
// column between them, such as 90 between 89 and 91.
const Segment segments[] = {
    {"M=2", 21, 89, QColor(243, 249, 237), false},   {"M=4", 91, 160, QColor(236, 240, 225), false},
    {"M=8", 162, 230, QColor(218, 228, 193), false}, {"M=16", 232, 300, QColor(196, 214, 154), false},
    {"M=32", 302, 371, QColor(121, 145, 62), true},  {"M=64", 373, 441, QColor(78, 99, 38), true},
    {"M=128", 443, 705, QColor(43, 52, 28), true},
};

// The first six ticks stand in the free columns between segments. The last, 518, lies inside
// M=128, below the column that parts the two formula bands.
const int tickXs[] = {90, 161, 231, 301, 372, 442, 518};

QString resource(const QString& name) { return QDir(QStringLiteral(KVG_RESOURCES_DIR)).filePath(name); }

// A failed load warns with the full path and still returns the null image, leaving it to the
// caller to fail the test.
QImage load(const QString& name) {
  QImage img(resource(name));
  if (img.isNull()) qWarning("cannot load %s", qPrintable(resource(name)));
  return img;
}

// Alpha is kept, so comparing with an opaque constant also demands an opaque pixel.
QColor at(const QImage& img, int x, int y) { return QColor::fromRgba(img.pixel(x, y)); }

// Bounding box of pixels in the area for which the predicate holds; null when none do.
QRect inkBox(const QImage& img, const QRect& area, const std::function<bool(QColor)>& ink) {
  QRect box;
  for (int y = area.top(); y <= area.bottom(); ++y) {
    for (int x = area.left(); x <= area.right(); ++x) {
      // Uniting with a null rectangle yields the other one, so the first hit starts the box and
      // later hits stretch it. The area must lie within the image, as pixel() does not clip.
      if (ink(at(img, x, y))) box |= QRect(x, y, 1, 1);
    }
  }
  return box;
}

// Alpha counts too: the same red at two opacities makes two colours.
int distinctColours(const QImage& img) {
  const QImage argb = img.convertToFormat(QImage::Format_ARGB32);
  QSet<QRgb> seen;
  for (int y = 0; y < argb.height(); ++y) {
    for (int x = 0; x < argb.width(); ++x) seen.insert(argb.pixel(x, y));
  }
  return int(seen.size());
}

bool notWhite(QColor c) { return c != white; }

}  // namespace

class ArtworkTest : public QObject {
  Q_OBJECT

 private slots:
  // Qt Test runs this first and skips the tests if it fails, so they can use both charts without
  // checking for null.
  void initTestCase() {
    chart = load(QStringLiteral("chart.png"));
    QVERIFY(!chart.isNull());
    chart2x = load(QStringLiteral("chart@2x.png"));
    QVERIFY(!chart2x.isNull());
  }

  void sizes_data() {
    QTest::addColumn<QString>("file");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<bool>("alpha");
    QTest::newRow("chart") << "chart.png" << QSize(727, 242) << false;
    QTest::newRow("logo") << "logo.png" << QSize(143, 33) << false;
    QTest::newRow("chart@2x") << "chart@2x.png" << QSize(1454, 484) << false;
    QTest::newRow("logo@2x") << "logo@2x.png" << QSize(286, 66) << false;
    // The 16 pixel icon is the one icon here without alpha, since its ground is opaque silver. A
    // paletted image also reports alpha when its colour table holds a transparent entry, which is
    // how icon-32 can pass.
    QTest::newRow("icon-16") << "icon-16.png" << QSize(16, 16) << false;
    for (int s : {32, 48, 64, 128, 192, 256, 512})
      QTest::addRow("icon-%d", s) << QStringLiteral("icon-%1.png").arg(s) << QSize(s, s) << true;
  }
  void sizes() {
    QFETCH(QString, file);
    QFETCH(QSize, size);
    QFETCH(bool, alpha);
    const QImage img = load(file);
    QVERIFY(!img.isNull());
    QCOMPARE(img.size(), size);
    QCOMPARE(img.hasAlphaChannel(), alpha);
  }

  // Where the window's markers point, the band must show that segment's flat
  // fill; at 200 % the markers land on doubled positions, and every device
  // pixel of the block under a marker shows it.
  void markerColours_data() {
    QTest::addColumn<int>("scale");
    QTest::addColumn<int>("x");
    QTest::addColumn<QColor>("fill");
    const struct {
      const char* name;
      int x;
      QColor fill;
    } markers[] = {
        {"unlabelled", 16, white},
        {"M=2", 56, segments[0].fill},
        {"M=4", 128, segments[1].fill},
        {"M=8", 192, segments[2].fill},
        {"M=16", 264, segments[3].fill},
        {"M=32", 336, segments[4].fill},
        {"M=64", 408, segments[5].fill},
        {"M=128 below 5.5h", 480, segments[6].fill},
        {"M=128 above 5.5h", 608, segments[6].fill},
    };
    for (const int scale : {1, 2}) {
      for (const auto& m : markers) QTest::addRow("%dx %s", scale, m.name) << scale << m.x << m.fill;
    }
  }
  void markerColours() {
    QFETCH(int, scale);
    QFETCH(int, x);
    QFETCH(QColor, fill);
    const QImage& img = chartAt(scale);
    // Rows 67 and 118 are the first and last of the band.
    for (int y : {67, 70, 75, 118}) {
      for (int dy = 0; dy < scale; ++dy) {
        // At scale 2, x = 56 covers device columns 112 and 113, and y = 67 covers rows 134 and
        // 135.
        for (int dx = 0; dx < scale; ++dx) QCOMPARE(at(img, scale * x + dx, scale * y + dy), fill);
      }
    }
  }

  // Edges sit exactly on the scaled pixel positions, with no blended column between.
  void segmentEdges_data() {
    QTest::addColumn<int>("scale");
    QTest::addColumn<int>("x0");
    QTest::addColumn<int>("x1");
    QTest::addColumn<QColor>("fill");
    for (const int scale : {1, 2}) {
      for (const Segment& s : segments) QTest::addRow("%dx %s", scale, s.name) << scale << s.x0 << s.x1 << s.fill;
    }
  }
  void segmentEdges() {
    QFETCH(int, scale);
    QFETCH(int, x0);
    QFETCH(int, x1);
    QFETCH(QColor, fill);
    const QImage& img = chartAt(scale);
    const int last = scale - 1;  // the last device row or column of a logical pixel
    // Each point holds a logical row in x and a device row offset in y, not a position. At scale
    // 2, (118, 1) gives device row 237, the last one of the band.
    for (const QPoint row : {QPoint(67, 0), QPoint(70, last), QPoint(118, last)}) {
      const int y = scale * row.x() + row.y();
      // For M=2 at scale 2 the fill must span columns 42 to 179, with white at 41 and 180. For
      // later segments the white column on the left is a tick's column, so ticks may not reach up
      // into the band.
      QCOMPARE(at(img, scale * x0 - 1, y), white);
      QCOMPARE(at(img, scale * x0, y), fill);
      QCOMPARE(at(img, scale * x1 + last, y), fill);
      QCOMPARE(at(img, scale * (x1 + 1), y), white);
    }
    // The band touches its neighbours without a white row: the formula bands end at row 66 and the
    // axis starts at row 119.
    QCOMPARE(at(img, scale * x0, scale * 67 - 1), x0 < 519 ? currentBlue : capacityBlue);
    QCOMPARE(at(img, scale * x0, scale * 119), black);
  }

  void ticks_data() {
    QTest::addColumn<int>("scale");
    QTest::newRow("1x") << 1;
    QTest::newRow("2x") << 2;
  }
  void ticks() {
    QFETCH(int, scale);
    const QImage& img = chartAt(scale);
    for (int x : tickXs) {
      // Ticks take up where the two axis rows end, filling rows 121 to 131, or 242 to 263 at scale
      // 2. They are one logical pixel wide, hence the white checks on both sides.
      for (int y = scale * 121; y < scale * 132; ++y) {
        for (int d = 0; d < scale; ++d) QCOMPARE(at(img, scale * x + d, y), black);
        QCOMPARE(at(img, scale * x - 1, y), white);
        QCOMPARE(at(img, scale * (x + 1), y), white);
      }
      QCOMPARE(at(img, scale * x, scale * 132), white);
    }
  }

  // The 2x picture is drawn afresh, not blown up: it keeps the 1x picture's
  // flat areas block for block, yet has detail finer than a 1x pixel.
  void doubledPictures_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("finerBlocks");
    QTest::newRow("chart") << "chart" << 2000;
    QTest::newRow("logo") << "logo" << 200;
  }
  void doubledPictures() {
    QFETCH(QString, name);
    QFETCH(int, finerBlocks);
    // A common format lets raw pixel values be compared however each PNG was stored.
    const QImage one = load(name + QStringLiteral(".png")).convertToFormat(QImage::Format_RGB32);
    const QImage two = load(name + QStringLiteral("@2x.png")).convertToFormat(QImage::Format_RGB32);
    QCOMPARE(two.size(), one.size() * 2);
    constexpr int reach = 1;  // glyph edges may fall a pixel apart between the two renderings
    int flat = 0;
    int finer = 0;
    for (int y = 0; y < one.height(); ++y) {
      for (int x = 0; x < one.width(); ++x) {
        const QRgb block[] = {two.pixel(2 * x, 2 * y), two.pixel(2 * x + 1, 2 * y), two.pixel(2 * x, 2 * y + 1),
                              two.pixel(2 * x + 1, 2 * y + 1)};
        // A plain enlargement would make the four pixels of every block equal and leave this count
        // at zero.
        if (std::any_of(std::begin(block), std::end(block), [&](QRgb p) { return p != block[0]; })) ++finer;
        const QRgb c = one.pixel(x, y);
        bool uniform = true;
        for (int dy = -reach; dy <= reach && uniform; ++dy) {
          for (int dx = -reach; dx <= reach && uniform; ++dx) {
            // Clamping repeats the border pixels, so a pixel at the picture's edge can count as
            // flat too.
            const QPoint n(std::clamp(x + dx, 0, one.width() - 1), std::clamp(y + dy, 0, one.height() - 1));
            uniform = one.pixel(n) == c;
          }
        }
        // Pixels near a glyph or an edge are left out, because their 2x block may rightly differ.
        // A pixel is compared only if its whole 3 by 3 neighbourhood has one colour.
        if (!uniform) continue;
        ++flat;
        for (const QRgb p : block) {
          if (p != c) QFAIL(qPrintable(QStringLiteral("%1,%2 is flat at 1x but not at 2x").arg(x).arg(y)));
        }
      }
    }
    // Guards against a test that compares next to nothing: for the 727 by 242 chart more than
    // 87967 pixels must have been flat.
    QVERIFY(flat > one.width() * one.height() / 2);
    QVERIFY2(finer > finerBlocks, qPrintable(QStringLiteral("only %1 blocks finer than 1x").arg(finer)));
  }

  void segmentLabels_data() {
    QTest::addColumn<int>("x0");
    QTest::addColumn<int>("x1");
    QTest::addColumn<QColor>("fill");
    QTest::addColumn<bool>("dark");
    for (const Segment& s : segments) QTest::newRow(s.name) << s.x0 << s.x1 << s.fill << s.dark;
  }
  void segmentLabels() {
    QFETCH(int, x0);
    QFETCH(int, x1);
    QFETCH(QColor, fill);
    QFETCH(bool, dark);
    const QRect segment(QPoint(x0, 67), QPoint(x1, 118));
    // Anything but the exact fill counts as label, including the blended rims of glyphs.
    const QRect label = inkBox(chart, segment, [&](QColor c) { return c != fill; });
    QVERIFY(!label.isNull());
    // The label has to stay within rows 73 to 115 of a band that runs from 67 to 118.
    QVERIFY2(label.top() > 72 && label.bottom() < 116, "label reaches the band's edge rows");
    QVERIFY(qAbs(label.center().x() - segment.center().x()) <= 2);
    QVERIFY(qAbs(label.center().y() - segment.center().y()) <= 2);
    // Looks for text at nearly full strength. A label in a faint or wrong colour would pass the
    // position checks above but leave this box null.
    const QRect strong =
        inkBox(chart, segment, [&](QColor c) { return dark ? c.lightness() > 230 : c.lightness() < 40; });
    QVERIFY2(!strong.isNull(), dark ? "no white text on a dark segment" : "no black text on a light segment");
  }

  void formulaBands_data() {
    QTest::addColumn<QRect>("band");
    QTest::addColumn<QColor>("fill");
    // The bands leave column 518 free between them, and formulaBands requires it to be white from
    // both sides.
    QTest::newRow("current limit") << QRect(QPoint(8, 8), QPoint(517, 66)) << currentBlue;
    QTest::newRow("capacity limit") << QRect(QPoint(519, 8), QPoint(705, 66)) << capacityBlue;
  }
  void formulaBands() {
    QFETCH(QRect, band);
    QFETCH(QColor, fill);
    // A plain frame inside the band means no formula ink was clipped at its edge.
    const QRect frame = band.adjusted(1, 1, -1, -1);
    for (int x = band.left(); x <= band.right(); ++x) {
      for (int y : {band.top(), frame.top(), frame.bottom(), band.bottom()}) QCOMPARE(at(chart, x, y), fill);
    }
    for (int y = band.top(); y <= band.bottom(); ++y) {
      for (int x : {band.left(), frame.left(), frame.right(), band.right()}) QCOMPARE(at(chart, x, y), fill);
      QCOMPARE(at(chart, band.left() - 1, y), white);
      QCOMPARE(at(chart, band.right() + 1, y), white);
    }
    // Only the row above is checked for white, as the segment band follows directly below.
    for (int x = band.left(); x <= band.right(); ++x) QCOMPARE(at(chart, x, band.top() - 1), white);
    const QRect formula = inkBox(chart, band, [&](QColor c) { return c != fill; });
    QVERIFY(formula.width() > 100);
    QVERIFY(formula.height() > band.height() / 2);  // a stacked fraction, not one line
    QVERIFY(qAbs(formula.center().x() - band.center().x()) <= 3);
  }

  void axis() {
    // The line is two rows thick and runs from column 9 to 722, with the arrow's tip in the last
    // column.
    for (int x = 9; x <= 722; ++x) {
      QCOMPARE(at(chart, x, 119), black);
      QCOMPARE(at(chart, x, 120), black);
    }
    QCOMPARE(at(chart, 8, 119), white);
    QCOMPARE(at(chart, 723, 119), white);
    QCOMPARE(at(chart, 723, 120), white);
    // Only the head is thicker than two rows.
    for (int x = 9; x < 700; ++x) {
      QVERIFY(at(chart, x, 121) == white || std::find(std::begin(tickXs), std::end(tickXs), x) != std::end(tickXs));
    }
    // Exact black keeps the end of the M=128 segment, which reaches column 705 inside this area,
    // out of the box.
    const QRect head = inkBox(chart, QRect(QPoint(700, 105), QPoint(726, 126)), [](QColor c) { return c == black; });
    QCOMPARE(head.right(), 722);
    QVERIFY(head.top() <= 116 && head.bottom() >= 123);
  }

  void tickLabels() {
    for (int x : tickXs) {
      // The window starts below the ticks and reaches past the allowed rows 136 to 164, so a
      // misplaced label is seen instead of cut off. At 65 columns it is narrower than the smallest
      // tick distance, 70, so windows do not overlap.
      const QRect label = inkBox(chart, QRect(QPoint(x - 32, 133), QPoint(x + 32, 175)), notWhite);
      QVERIFY2(!label.isNull(), qPrintable(QStringLiteral("no label under tick %1").arg(x)));
      QVERIFY(label.top() >= 136 && label.bottom() <= 164);
      QVERIFY2(qAbs(label.center().x() - x) <= 2, qPrintable(QStringLiteral("label off tick %1").arg(x)));
    }
  }

  void axisTitle() {
    const QRect title = inkBox(chart, QRect(QPoint(600, 127), QPoint(726, 190)), notWhite);
    QVERIFY(!title.isNull());
    QVERIFY(title.right() <= 726);
    // Ink in the window's first column would mean that the title may continue further left.
    QVERIFY(title.left() > 600);
    QVERIFY(title.height() > 20);  // stacked, one quantity over the other
  }

  void lowerArea() {
    // This area must stay blank. It measures 144 by 34 pixels, one more each way than the 1x logo.
    const QRect logoArea(QPoint(272, 200), QPoint(415, 233));
    QVERIFY(inkBox(chart, logoArea, notWhite).isNull());

    const QRect small(QPoint(46, 193), QPoint(149, 231));
    const QRect big(QPoint(556, 193), QPoint(643, 228));
    for (const QRect& note : {small, big}) {
      const QRect text = inkBox(chart, note, notWhite);
      // Lower limits prove that each note is there and fills its area. Ink outside the areas is
      // caught by the sweep below.
      QVERIFY(text.width() > note.width() * 2 / 3);
      QVERIFY(text.height() > note.height() / 2);
    }
    // Below the tick labels the notes are the only ink.
    for (int y = 166; y < chart.height(); ++y) {
      for (int x = 0; x < chart.width(); ++x) {
        if (!small.contains(x, y) && !big.contains(x, y) && at(chart, x, y) != white)
          QFAIL(qPrintable(QStringLiteral("stray ink at %1,%2").arg(x).arg(y)));
      }
    }
  }

  void logo() {
    const QImage logo = load(QStringLiteral("logo.png"));
    QVERIFY(!logo.isNull());
    QVERIFY(!logo.hasAlphaChannel());
    // A white rim lets it sit on the chart without a visible edge.
    for (int x = 0; x < logo.width(); ++x) {
      QCOMPARE(at(logo, x, 0), white);
      QCOMPARE(at(logo, x, logo.height() - 1), white);
    }
    for (int y = 0; y < logo.height(); ++y) {
      QCOMPARE(at(logo, 0, y), white);
      QCOMPARE(at(logo, logo.width() - 1, y), white);
    }
    // Demands at least one pixel of pure red, which blended edges alone would not give.
    QVERIFY(!inkBox(logo, logo.rect(), [](QColor c) { return c == red; }).isNull());
    QVERIFY(inkBox(logo, logo.rect(), notWhite).width() > logo.width() * 3 / 4);
  }

  void icons_data() {
    QTest::addColumn<QString>("file");
    QTest::addColumn<QColor>("ground");
    QTest::addColumn<bool>("paletted");
    const QColor clear = Qt::transparent;
    QTest::newRow("16") << "icon-16.png" << silver << true;
    QTest::newRow("32") << "icon-32.png" << clear << true;
    for (int s : {48, 64, 128, 192, 256, 512}) QTest::addRow("%d", s) << QStringLiteral("icon-%1.png").arg(s) << clear << false;
  }
  void icons() {
    QFETCH(QString, file);
    QFETCH(QColor, ground);
    QFETCH(bool, paletted);
    const QImage icon = load(file).convertToFormat(QImage::Format_ARGB32);
    QVERIFY(!icon.isNull());
    const int n = icon.width();
    auto isGround = [&](int x, int y) {
      const QColor c = at(icon, x, y);
      // On a clear ground alpha alone decides, because the colour stored behind a fully
      // transparent pixel is not visible. Silver has to match exactly.
      return ground.alpha() == 0 ? c.alpha() == 0 : c == ground;
    };
    for (const QPoint corner : {QPoint(0, 0), QPoint(n - 1, 0), QPoint(0, n - 1), QPoint(n - 1, n - 1)})
      QVERIFY(isGround(corner.x(), corner.y()));
    // Turns a fraction of the side into a pixel index, rounding down: 0.1, 0.28, 0.5 and 0.72
    // become 1, 4, 8 and 11 for n = 16, and 51, 143, 256 and 368 for n = 512.
    auto px = [n](qreal f) { return int(f * n); };
    // Solid ring, open hole, solid centre: the mark itself, not just a blob.
    QCOMPARE(at(icon, px(0.1), px(0.5)), red);
    QCOMPARE(at(icon, px(0.5), px(0.1)), red);
    QVERIFY(isGround(px(0.72), px(0.5)));
    QVERIFY(isGround(px(0.5), px(0.28)));
    QCOMPARE(at(icon, px(0.5), px(0.5)), red);
    if (paletted) {
      // Transparent counts as one of the 16 colours.
      QVERIFY(distinctColours(icon) <= 16);
    } else {
      const QRect partial = inkBox(icon, icon.rect(), [](QColor c) { return c.alpha() > 0 && c.alpha() < 255; });
      QVERIFY2(!partial.isNull(), "large icons should have antialiased edges");
    }
  }

  // A launcher may cut any shape out of it: the ground reaches every edge,
  // and the mark stays inside the circle of 40 % that every mask keeps.
  void maskable() {
    const QImage icon = load(QStringLiteral("icon-maskable-512.png")).convertToFormat(QImage::Format_ARGB32);
    QCOMPARE(icon.size(), QSize(512, 512));
    const QColor face(239, 239, 239);
    for (int i = 0; i < 512; ++i)
      for (const QPoint edge : {QPoint(i, 0), QPoint(0, i), QPoint(i, 511), QPoint(511, i)}) QCOMPARE(at(icon, edge.x(), edge.y()), face);
    // Counts pixels that differ from the face, blended ones included, and hides the colour
    // constant of the same name within this test.
    int red = 0;
    for (int y = 0; y < 512; ++y)
      for (int x = 0; x < 512; ++x) {
        if (at(icon, x, y) == face) continue;
        ++red;
        // Adding 0.5 measures from the pixel's centre. The limit is 204.8, so in row 256 column
        // 460 passes at about 204.5 and column 461 fails at about 205.5.
        QVERIFY2(std::hypot(x + 0.5 - 256, y + 0.5 - 256) <= 0.4 * 512, qPrintable(QStringLiteral("ink at %1,%2").arg(x).arg(y)));
      }
    // More than 32768 pixels must be inked, so an empty or tiny mark cannot pass the circle check
    // by default.
    QVERIFY(red > 512 * 512 / 8);
  }

  void ico() {
    QFile file(resource(QStringLiteral("kvgcalc.ico")));
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray data = file.readAll();
    // ICO numbers are little-endian whatever the host. These readers do no bounds check, so each
    // size check must come before the reads that rely on it.
    auto u16 = [&](qsizetype at) { return qFromLittleEndian<quint16>(data.constData() + at); };
    auto u32 = [&](qsizetype at) { return qFromLittleEndian<quint32>(data.constData() + at); };
    QVERIFY(data.size() >= 6);
    // The six header bytes hold a zero, the type, 1 for icons, and the number of images.
    QCOMPARE(u16(0), quint16(0));
    QCOMPARE(u16(2), quint16(1));
    QCOMPARE(u16(4), quint16(2));
    QVERIFY(data.size() >= 6 + 2 * 16);
    QSet<int> sizes;
    for (int i = 0; i < 2; ++i) {
      // Directory entries are 16 bytes long and follow the header, so they start at 6 and 22.
      // Within an entry the data length is at byte 8 and its offset at byte 12.
      const qsizetype entry = 6 + 16 * i;
      // The cast keeps sizes above 127 from turning negative where char is signed.
      const int w = quint8(data[entry]);
      const int h = quint8(data[entry + 1]);
      QCOMPARE(w, h);
      const quint32 length = u32(entry + 8);
      const quint32 offset = u32(entry + 12);
      // The picture must start after the directory, at byte 38 or later, and end within the file.
      // The cast comes before the addition so that, with a 64-bit qsizetype, the sum cannot wrap
      // around.
      QVERIFY(offset >= 6 + 2 * 16 && qsizetype(offset) + qsizetype(length) <= data.size());
      const QImage payload = QImage::fromData(data.mid(offset, length), "PNG");
      QCOMPARE(payload.size(), QSize(w, h));
      const QImage png = load(QStringLiteral("icon-%1.png").arg(w));
      // Images of different formats do not compare equal, so both are converted first and the
      // pixels alone decide.
      QCOMPARE(payload.convertToFormat(QImage::Format_ARGB32), png.convertToFormat(QImage::Format_ARGB32));
      sizes.insert(w);
    }
    // Two entries of the same size would pass the loop but leave one member in the set.
    QCOMPARE(sizes, QSet<int>({16, 32}));
  }

  void svg() {
    QFile file(resource(QStringLiteral("kvgcalc.svg")));
    QVERIFY(file.open(QIODevice::ReadOnly));
    QXmlStreamReader xml(&file);
    QVERIFY(xml.readNextStartElement());
    QCOMPARE(xml.name(), QStringLiteral("svg"));
    QCOMPARE(xml.namespaceUri(), QStringLiteral("http://www.w3.org/2000/svg"));
    QCOMPARE(xml.attributes().value(QStringLiteral("viewBox")), QStringLiteral("0 0 256 256"));
    int shapes = 0;
    // Visits the direct children of the root. skipCurrentElement() must consume each child, or the
    // next call would descend into it.
    while (xml.readNextStartElement()) {
      // #800000 is the same red, 128, 0, 0, that the pixel tests expect.
      QCOMPARE(xml.attributes().value(QStringLiteral("fill")), QStringLiteral("#800000"));
      ++shapes;
      xml.skipCurrentElement();
    }
    // The loop also ends on malformed XML, so the error check is what tells a finished document
    // from a broken one.
    QVERIFY2(!xml.hasError(), qPrintable(xml.errorString()));
    QVERIFY(shapes > 0);
  }

 private:
  QImage chart;
  QImage chart2x;

  // Returns a reference to a member, which saves a copy for each data row. Scales other than 2 get
  // the 1x chart.
  const QImage& chartAt(int scale) const { return scale == 2 ? chart2x : chart; }
};

}  // namespace kvg::art

// The moc include has to stay below the class, since the code generated for a Q_OBJECT class in a
// source file needs its full definition.
QTEST_MAIN(kvg::art::ArtworkTest)
#include "artwork_test.moc"
