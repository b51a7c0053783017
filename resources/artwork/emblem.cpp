/*
 * Draws one geometric mark in a single colour and delivers it as raster images, SVG text or part
 * of a logo, and packs finished images into an ICO container. Every mark starts from the same
 * three polygons fitted to a given square; raster forms fill them as a path and the SVG form
 * prints their corners, so a change of shape reaches them all. The palette form is derived from
 * the smooth one through its alpha. Failed encoding and lettering that won't fit are thrown as
 * exceptions.
 */
#include "emblem.h"

#include "typeset.h"

#include <QBuffer>
#include <QDataStream>
#include <QImageWriter>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <QRegularExpression>

#include <array>
#include <cmath>
#include <stdexcept>

namespace kvg::art {
namespace {

// Octagonal ring with a diamond at its heart; drawn even-odd, so the hole stays open.
std::array<QPolygonF, 3> emblemOutlines(const QRectF& sq) {
  auto octagon = [](const QRectF& r) {
    // Cutting c from each corner leaves a straight side of w - 2c, equal to the slanted cut of c
    // times root 2: for width 100, c is 29.29 and both are 41.42.
    const qreal c = r.width() / (2 + std::sqrt(2.0));  // regular: all eight sides equal
    return QPolygonF({
        {r.left() + c, r.top()},
        {r.right() - c, r.top()},
        {r.right(), r.top() + c},
        {r.right(), r.bottom() - c},
        {r.right() - c, r.bottom()},
        {r.left() + c, r.bottom()},
        {r.left(), r.bottom() - c},
        {r.left(), r.top() + c},
    });
  };
  const qreal w = sq.width();
  // In a square 100 wide the hole is 62 wide and the diamond, with d as half its diagonal, is 32
  // from tip to tip, leaving 15 clear at each tip.
  const qreal ring = 0.19 * w;
  const qreal d = 0.16 * w;
  const QPointF c = sq.center();
  return {
      octagon(sq),
      octagon(sq.adjusted(ring, ring, -ring, -ring)),
      QPolygonF({{c.x(), c.y() - d}, {c.x() + d, c.y()}, {c.x(), c.y() + d}, {c.x() - d, c.y()}}),
  };
}

QPainterPath emblemPath(const QRectF& sq) {
  QPainterPath path;
  // The outlines all run clockwise, so a winding fill would paint the hole solid. Even-odd counts
  // 1 in the ring, 2 in the hole and 3 in the diamond, and fills the odd areas.
  path.setFillRule(Qt::OddEvenFill);
  for (const QPolygonF& outline : emblemOutlines(sq)) path.addPolygon(outline);
  return path;
}

// Whole-pixel margin keeps the octagon's straight edges crisp.
QRectF iconSquare(int size) {
  // Integer division: 256 gives a margin of 8, 48 gives 1, and below 32 there is none.
  const int inset = size / 32;
  return QRectF(inset, inset, size - 2 * inset, size - 2 * inset);
}

QByteArray png(const QImage& image) {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  QImageWriter writer(&buffer, "png");
  if (!writer.write(image)) throw std::runtime_error(writer.errorString().toStdString());
  return bytes;
}

}  // namespace

QImage emblemImage(int size) {
  QImage img(size, size, QImage::Format_ARGB32_Premultiplied);
  img.fill(Qt::transparent);
  QPainter p(&img);
  p.setRenderHint(QPainter::Antialiasing, true);
  p.fillPath(emblemPath(iconSquare(size)), emblemRed);
  return img;
}

QImage maskableIcon(int size) {
  QImage img(size, size, QImage::Format_ARGB32_Premultiplied);
  img.fill(windowFace);
  QPainter p(&img);
  p.setRenderHint(QPainter::Antialiasing, true);
  // A regular octagon's corners lie 0.541 of its width from its centre: 70 % of the size keeps them inside 40 %.
  const int inset = int(std::lround(size * 0.15));
  p.fillPath(emblemPath(QRectF(inset, inset, size - 2 * inset, size - 2 * inset)), emblemRed);
  return img;
}

// Entry 0 is the ground, or full transparency, and entry 15 is solid emblemRed. Staying at 16
// colours also makes icoFile record the image as a 4-bit entry.
QImage paletteIcon(int size, const QColor& ground) {
  constexpr int levels = 16;
  const QImage coverage = emblemImage(size);
  QList<QRgb> table;
  for (int i = 0; i < levels; ++i) {
    const qreal f = qreal(i) / (levels - 1);
    if (ground.isValid()) {
      // Blends one channel linearly: from 192 towards 128, step 5 of 15 gives 171.
      auto mix = [f](int g, int r) { return qRound(g + (r - g) * f); };
      table.append(qRgb(mix(ground.red(), emblemRed.red()), mix(ground.green(), emblemRed.green()),
                        mix(ground.blue(), emblemRed.blue())));
    } else {
      table.append(qRgba(emblemRed.red(), emblemRed.green(), emblemRed.blue(), qRound(255 * f)));
    }
  }
  QImage icon(size, size, QImage::Format_Indexed8);
  // setPixel takes palette indices in this format, so the table has to be in place first.
  icon.setColorTable(table);
  // The mark is one colour, so its coverage alone picks the palette entry.
  for (int y = 0; y < size; ++y) {
    // Adding 127 rounds to the nearest step: alpha 8 gives 0, 9 gives 1, 128 gives 8 and 255 gives
    // 15.
    for (int x = 0; x < size; ++x) icon.setPixel(x, y, uint((qAlpha(coverage.pixel(x, y)) * (levels - 1) + 127) / 255));
  }
  return icon;
}

QString emblemSvg() {
  constexpr int size = 256;
  // Two decimals with trailing zeros cut: 8.00 becomes 8, while 177.71 stays.
  auto num = [](qreal v) { return QString::number(v, 'f', 2).remove(QRegularExpression(QStringLiteral("\\.?0+$"))); };
  QString d;
  for (const QPolygonF& outline : emblemOutlines(iconSquare(size))) {
    for (int i = 0; i < outline.size(); ++i)
      d += QStringLiteral("%1%2,%3 ")
               .arg(i == 0 ? QStringLiteral("M") : QStringLiteral("L"), num(outline[i].x()), num(outline[i].y()));
    d += QStringLiteral("Z ");
  }
  // The first arg replaces each %1; the call with two strings then takes the remaining %2 and %3,
  // so the order of the calls matters.
  return QStringLiteral(
             "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
             "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"%1\" height=\"%1\" "
             "viewBox=\"0 0 %1 %1\">\n"
             "  <path fill=\"%2\" fill-rule=\"evenodd\" d=\"%3\"/>\n"
             "</svg>\n")
      .arg(size)
      .arg(emblemRed.name(), d.trimmed());
}

QImage drawLogo(int pixelRatio) {
  QImage img(QSize(143, 33) * pixelRatio, QImage::Format_RGB32);
  img.setDevicePixelRatio(pixelRatio);
  img.fill(Qt::white);
  {
    // The enclosing block ends this painter before stamp opens another on the same image.
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing, true);
    p.fillPath(emblemPath(QRectF(2, 2, 29, 29)), emblemRed);
  }
  const QRect wordBox(QPoint(37, 6), QPoint(140, 27));
  for (int px = 24; px >= 8; --px) {
    QFont font = requireFont(sansFamily, px, true);
    font.setLetterSpacing(QFont::AbsoluteSpacing, 1);
    // The layer needs clear edges around the word, as renderInk throws when ink reaches the
    // border.
    const Ink word = renderInk(QSize(200, 60), [font](QPainter& p) {
      p.setFont(font);
      p.setPen(emblemRed);
      p.drawText(QPointF(8, 40), QStringLiteral("ORVANTIS"));
    });
    if (word.bounds.width() <= wordBox.width() && word.bounds.height() <= wordBox.height()) {
      stamp(img, word, centredIn(wordBox, word.bounds));
      return img;
    }
  }
  throw std::runtime_error("maker's name does not fit the logo");
}

// Encodes all images first, because the directory ahead of the payloads records their sizes and
// positions. With two images the first payload starts at 6 + 2 * 16 = 38 and the second right
// behind it.
QByteArray icoFile(const QList<QImage>& images) {
  QList<QByteArray> payloads;
  for (const QImage& image : images) {
    if (image.width() > 256 || image.height() > 256) throw std::runtime_error("ICO entries are at most 256 pixels");
    payloads.append(png(image));
  }
  QByteArray out;
  QDataStream s(&out, QIODevice::WriteOnly);
  // QDataStream defaults to big-endian, while ICO fields are little-endian.
  s.setByteOrder(QDataStream::LittleEndian);
  s << quint16(0) << quint16(1) << quint16(images.size());
  quint32 offset = 6 + 16 * quint32(images.size());
  for (int i = 0; i < images.size(); ++i) {
    const QImage& image = images[i];
    const bool paletted = image.format() == QImage::Format_Indexed8 && image.colorCount() <= 16;
    s << quint8(image.width() % 256) << quint8(image.height() % 256)  // 0 means 256
      << quint8(paletted ? image.colorCount() : 0) << quint8(0) << quint16(1) << quint16(paletted ? 4 : 32)
      << quint32(payloads[i].size()) << offset;
    offset += quint32(payloads[i].size());
  }
  // Writes bare bytes: streaming a QByteArray with << would prefix its length and push the
  // payloads off their recorded offsets.
  for (const QByteArray& payload : payloads) s.writeRawData(payload.constData(), int(payload.size()));
  return out;
}

}  // namespace kvg::art
