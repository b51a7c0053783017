/*
 * Paints a fixed-size chart in passes: flat colour bands, an arrow axis with ticks, then text on
 * top. The geometry sits in tables of logical pixels shared by the drawing functions, so a
 * segment, its label and the tick beside it line up only while those numbers agree. Text is first
 * painted on a layer of its own, measured by the pixels it really touched, and then stamped into
 * place. Bands must go down before labels and formulas because their fills are opaque. Formulas
 * and notes shrink until they fit, and raise an exception if even 8 pixels is too large.
 */
#include "chart.h"

#include "typeset.h"

#include <QFontMetricsF>
#include <QPainter>

#include <array>
#include <stdexcept>

namespace kvg::art {
namespace {

constexpr QSize chartSize(727, 242);

// Inclusive pixel rectangles, as the window code thinks of them.
QRect span(int x0, int y0, int x1, int y1) { return {QPoint(x0, y0), QPoint(x1, y1)}; }

// Both corners belong to the rectangle, so this one is 510 wide and 59 high, and column 518 stays
// white between the two bands.
const QRect currentBand = span(8, 8, 517, 66);
const QRect capacityBand = span(519, 8, 705, 66);
const QColor currentBlue(143, 179, 228);
const QColor capacityBlue(84, 142, 214);

// Row 67 follows the last row of the bands above, 66, and row 118 touches the axis at 119, so
// moving one edge means moving its neighbour.
constexpr int bandTop = 67;
constexpr int bandBottom = 118;

struct Segment {
  int x0;
  int x1;
  QColor fill;
  const char* label;
  bool darkFill;
};

// One column stays free between neighbours, such as 90 between 89 and 91, and the first six ticks
// stand in those columns. The seventh tick, at 518, lines up with the gap between the upper bands
// instead, while the last segment runs on past it.
const std::array<Segment, 7> segments{{
    {21, 89, QColor(243, 249, 237), "M=2", false},
    {91, 160, QColor(236, 240, 225), "M=4", false},
    {162, 230, QColor(218, 228, 193), "M=8", false},
    {232, 300, QColor(196, 214, 154), "M=16", false},
    {302, 371, QColor(121, 145, 62), "M=32", true},
    {373, 441, QColor(78, 99, 38), "M=64", true},
    {443, 705, QColor(43, 52, 28), "M=128", true},
}};

struct Tick {
  int x;
  const char* label;
};

const std::array<Tick, 7> ticks{{
    {90, "0.09h"},
    {161, "0.18h"},
    {231, "0.35h"},
    {301, "0.7h"},
    {372, "1.4h"},
    {442, "2.8h"},
    {518, "5.5h"},
}};

constexpr int axisTop = 119;
constexpr int axisLeft = 9;
constexpr int arrowTip = 722;
constexpr int tickBottom = 131;
constexpr int tickLabelBaseline = 156;

const QRect smallBatteryNote = span(46, 193, 149, 231);
const QRect bigBatteryNote = span(556, 193, 643, 228);
const QRect axisTitleBox = span(640, 127, 724, 165);

// Derives a formula's measures from one pixel size, so changing px scales the whole. At 22 the
// script font is 15, a subscript drops 5.28 and a superscript rises 9.24.
struct MathStyle {
  explicit MathStyle(int px)
      : px(px),
        main(requireFont(serifFamily, px, false, true)),
        script(requireFont(serifFamily, qRound(px * 0.68), false, true)) {}
  Box t(const QString& s) const { return text(main, s); }
  Box sub(const QString& base, const QString& s) const {
    return subscript(text(main, base), text(script, s), px * 0.24);
  }
  Box sup(const QString& base, const QString& s) const {
    return superscript(text(main, base), text(script, s), px * 0.42);
  }
  Box gap(qreal em) const { return space(px * em); }
  // At 22 the axis is 6, the rule 1 and the gap 3. The floors matter for small sizes: at 8 the
  // rule would round to 0 and vanish.
  Box frac(Box num, Box den) const {
    return fraction(std::move(num), std::move(den), qRound(px * 0.26), std::max(1, qRound(px * 0.06)),
                    std::max(2, qRound(px * 0.14)));
  }
  Box op(const QString& s, qreal em) const { return row({gap(em), t(s), gap(em)}); }

  int px;
  QFont main;
  QFont script;
};

const QString lessEq = QStringLiteral("\u2264");
const QString dot = QStringLiteral("\u00B7");

Box rSenseAtMost(const MathStyle& m, qreal gap) {
  return row({m.sub(QStringLiteral("R"), QStringLiteral("SENSE")), m.op(lessEq, gap)});
}

Box currentBound(const MathStyle& m) {
  return row(
      {rSenseAtMost(m, 0.28), m.frac(m.t(QStringLiteral("50mV")), m.sub(QStringLiteral("I"), QStringLiteral("MAX")))});
}

Box capacityBound(const MathStyle& m) {
  // Tighter spacing than the left band: this one has to fit a third of the width.
  Box num = row({m.t(QStringLiteral("0.085mAh")), m.op(dot, 0.1), m.sup(QStringLiteral("2"), QStringLiteral("16"))});
  // The 1.4 floor takes over below 17.5 px and keeps the curves from thinning further.
  Box bracket = parenthesised(m.frac(std::move(num), m.sub(QStringLiteral("Q"), QStringLiteral("BAT"))),
                              std::max(1.4, m.px * 0.08), 1);
  return row({rSenseAtMost(m, 0.18), std::move(bracket), m.op(dot, 0.1), m.t(QStringLiteral("50m\u03A9"))});
}

Box axisTitle(const MathStyle& m) {
  return m.frac(m.sub(QStringLiteral("Q"), QStringLiteral("BAT")), m.sub(QStringLiteral("I"), QStringLiteral("MAX")));
}

// Largest size up to maxPx whose ink fits inside box less the margin.
Ink fitFormula(const QRect& box, int margin, int maxPx, Box (*build)(const MathStyle&)) {
  // Each size is typeset and painted afresh, since rounded measures keep the ink from scaling
  // evenly. The margin counts on both sides: a 510 by 59 box with margin 5 admits ink of 500 by
  // 49.
  for (int px = maxPx; px >= 8; --px) {
    Ink ink = renderBox(build(MathStyle(px)));
    if (ink.bounds.width() <= box.width() - 2 * margin && ink.bounds.height() <= box.height() - 2 * margin) return ink;
  }
  throw std::runtime_error("formula does not fit its band");
}

// Text on one baseline at the layer point (margin, margin + ascent).
Ink renderLines(const QFont& font, const QStringList& lines, const QColor& colour) {
  const QFontMetricsF fm(font);
  qreal widest = 0;
  for (const QString& line : lines) widest = std::max(widest, fm.horizontalAdvance(line));
  // Has to equal the 16 in baselineRow, which recomputes where the first baseline fell.
  const int margin = 16;
  const QSize size(int(widest) + 2 * margin, int(fm.lineSpacing() * lines.size()) + 2 * margin);
  // Captured by value because the Ink keeps this function, and stamp may run it again after the
  // locals here are gone.
  return renderInk(size, [font, lines, colour, fm, widest, margin](QPainter& p) {
    p.setFont(font);
    p.setPen(colour);
    for (int i = 0; i < lines.size(); ++i) {
      const qreal x = margin + (widest - fm.horizontalAdvance(lines[i])) / 2;
      p.drawText(QPointF(x, margin + qRound(fm.ascent() + i * fm.lineSpacing())), lines[i]);
    }
  });
}

int baselineRow(const QFont& font) { return 16 + qRound(QFontMetricsF(font).ascent()); }

void drawBands(QImage& img) {
  QPainter p(&img);
  p.setRenderHint(QPainter::Antialiasing, false);
  p.fillRect(currentBand, currentBlue);
  p.fillRect(capacityBand, capacityBlue);
  for (const Segment& s : segments) p.fillRect(span(s.x0, bandTop, s.x1, bandBottom), s.fill);
}

void drawAxis(QImage& img) {
  QPainter p(&img);
  p.setRenderHint(QPainter::Antialiasing, false);
  constexpr int headLength = 12;
  constexpr int headHalfRows = 6;
  const int shaftEnd = arrowTip - headLength;
  p.fillRect(span(axisLeft, axisTop, shaftEnd, axisTop + 1), Qt::black);
  // Built row by row so both halves of the head are mirror images.
  for (int i = 0; i < headHalfRows; ++i) {
    // Each step outward is 2 pixels shorter: row 119 reaches column 722, row 114 only 712. With
    // the mirrored rows 120 to 125 the head is 12 rows high.
    const int right = arrowTip - 2 * i;
    p.fillRect(span(shaftEnd, axisTop - i, right, axisTop - i), Qt::black);
    p.fillRect(span(shaftEnd, axisTop + 1 + i, right, axisTop + 1 + i), Qt::black);
  }
  for (const Tick& t : ticks) p.fillRect(span(t.x, axisTop + 2, t.x, tickBottom), Qt::black);
}

// Centres each label's ink on its tick but hangs them all on one baseline, row 156, so differing
// glyph heights can't make the labels jump.
void drawTickLabels(QImage& img) {
  const QFont font = requireFont(sansFamily, 15);
  for (const Tick& t : ticks) {
    const Ink ink = renderLines(font, {QString::fromLatin1(t.label)}, Qt::black);
    const int inkCentre = ink.bounds.left() + ink.bounds.width() / 2;
    const QPoint origin(t.x - inkCentre, tickLabelBaseline - baselineRow(font));
    // stamp subtracts the ink's corner again, so the layer itself lands at origin and its first
    // baseline on row 156.
    stamp(img, ink, origin + ink.bounds.topLeft());
  }
}

void drawSegmentLabels(QImage& img) {
  const QFont font = requireFont(sansFamily, 15);
  for (const Segment& s : segments) {
    const Ink ink = renderLines(font, {QString::fromLatin1(s.label)}, s.darkFill ? Qt::white : Qt::black);
    stamp(img, ink, centredIn(span(s.x0, bandTop, s.x1, bandBottom), ink.bounds));
  }
}

void drawNotes(QImage& img) {
  const QStringList small{QStringLiteral("Small Battery"), QStringLiteral("high current")};
  const QStringList big{QStringLiteral("Big Battery"), QStringLiteral("low current")};
  // One size for both notes, the largest that fits the narrower box.
  for (int px = 18; px >= 8; --px) {
    const QFont font = requireFont(sansFamily, px);
    const Ink left = renderLines(font, small, Qt::black);
    const Ink right = renderLines(font, big, Qt::black);
    auto fits = [](const Ink& ink, const QRect& box) {
      return ink.bounds.width() <= box.width() && ink.bounds.height() <= box.height();
    };
    // Both must fit their own box at the same size before either is stamped, so a rejected size
    // leaves nothing on the image.
    if (fits(left, smallBatteryNote) && fits(right, bigBatteryNote)) {
      stamp(img, left, centredIn(smallBatteryNote, left.bounds));
      stamp(img, right, centredIn(bigBatteryNote, right.bounds));
      return;
    }
  }
  throw std::runtime_error("notes do not fit");
}

void drawFormulas(QImage& img) {
  const Ink current = fitFormula(currentBand, 5, 22, currentBound);
  stamp(img, current, centredIn(currentBand, current.bounds));
  const Ink capacity = fitFormula(capacityBand, 2, 22, capacityBound);
  stamp(img, capacity, centredIn(capacityBand, capacity.bounds));

  const Ink title = fitFormula(axisTitleBox, 0, 15, axisTitle);
  const QPoint centred = centredIn(axisTitleBox, title.bounds);
  // Right-aligned: right() is the last column inside the box, 724, so the ink starts at 725 less
  // its width.
  stamp(img, title, QPoint(axisTitleBox.right() + 1 - title.bounds.width(), centred.y()));
}

}  // namespace

// The ratio is set before any painting, so coordinates stay logical: 2 gives a 1454 by 484 image
// with the same layout. Text sizes are chosen on layers of ratio 1 and don't depend on it.
QImage drawChart(int pixelRatio) {
  QImage img(chartSize * pixelRatio, QImage::Format_RGB32);
  img.setDevicePixelRatio(pixelRatio);
  img.fill(Qt::white);
  drawBands(img);
  drawAxis(img);
  drawFormulas(img);
  drawSegmentLabels(img);
  drawTickLabels(img);
  drawNotes(img);
  return img;
}

}  // namespace kvg::art
