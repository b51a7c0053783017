/*
 * Writes an image as a header followed by its 32-bit rows, and turns such bytes back into an image
 * without decoding. RawPictureBytes and RawPicture must agree on the header layout, the two
 * formats and the row length of width times 4; ReadRawPicture feeds RawPicture from a Qt resource.
 * Bytes that fail a check give a null image, as does a missing resource.
 */
#include "window/raw_picture.h"

#include <QResource>
#include <cstdint>
#include <cstring>

namespace kvg {
namespace {

struct Header {
  char magic[4];         // "KVGP"
  std::uint32_t order;   // kOrder, in the byte order of the machine that wrote it
  std::uint32_t width;
  std::uint32_t height;
  std::uint32_t format;
};
constexpr char kMagic[4] = {'K', 'V', 'G', 'P'};
// The four bytes differ, so a header written in the opposite byte order reads as 0x04030201 and is
// refused.
constexpr std::uint32_t kOrder = 0x01020304;

bool Stored(QImage::Format format) {
  return format == QImage::Format_RGB32 || format == QImage::Format_ARGB32_Premultiplied;
}

}  // namespace

QByteArray RawPictureBytes(const QImage& image) {
  const QImage stored = image.convertToFormat(image.hasAlphaChannel() ? QImage::Format_ARGB32_Premultiplied
                                                                      : QImage::Format_RGB32);
  Header header{};
  std::memcpy(header.magic, kMagic, sizeof kMagic);
  header.order = kOrder;
  header.width = static_cast<std::uint32_t>(stored.width());
  header.height = static_cast<std::uint32_t>(stored.height());
  header.format = static_cast<std::uint32_t>(stored.format());
  QByteArray bytes(reinterpret_cast<const char*>(&header), sizeof header);
  const qsizetype row = qsizetype(stored.width()) * 4;
  for (int y = 0; y < stored.height(); ++y) bytes.append(reinterpret_cast<const char*>(stored.constScanLine(y)), row);
  return bytes;
}

QImage RawPicture(QByteArray bytes) {
  Header header{};
  if (bytes.size() < qsizetype(sizeof header)) return {};
  std::memcpy(&header, bytes.constData(), sizeof header);
  const auto format = static_cast<QImage::Format>(header.format);
  const qsizetype row = qsizetype(header.width) * 4;
  // The size must match exactly: a 2x3 picture takes 20 header bytes plus 3 rows of 8, so 44, and
  // a cut or padded one is refused.
  if (std::memcmp(header.magic, kMagic, sizeof kMagic) != 0 || header.order != kOrder || !Stored(format) ||
      header.width == 0 || header.height == 0 || header.width > 32768 || header.height > 32768 ||
      bytes.size() != qsizetype(sizeof header) + row * header.height)
    return {};
  // On the heap because the pixels must outlive this call: the image points into this array until
  // its cleanup function deletes it.
  auto* owned = new QByteArray(std::move(bytes));
  const auto* pixels = reinterpret_cast<const uchar*>(owned->constData() + sizeof header);
  // Shares the buffer, which the image frees with itself.
  QImage image(pixels, int(header.width), int(header.height), row, format,
               [](void* buffer) { delete static_cast<QByteArray*>(buffer); }, owned);
  // Rows of 32-bit pixels must be 4-byte aligned; a copy is, whatever the buffer.
  if (reinterpret_cast<std::uintptr_t>(pixels) % 4 != 0) return image.copy();
  return image;
}

QImage ReadRawPicture(const QString& resource) {
  const QResource stored(resource);
  return stored.isValid() ? RawPicture(stored.uncompressedData()) : QImage();
}

}  // namespace kvg
