#include "window/raw_picture.h"

#include <QResource>
#include <cstdint>
#include <cstring>

namespace kvg {
namespace {

struct Header {
  char magic[4];  // "KVGP" and the byte order the build wrote it in
  std::uint32_t order;
  std::uint32_t width;
  std::uint32_t height;
  std::uint32_t format;
};
constexpr char kMagic[4] = {'K', 'V', 'G', 'P'};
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

QImage ReadRawPicture(const QString& resource) {
  QResource stored(resource);
  if (!stored.isValid()) return {};
  auto* bytes = new QByteArray(stored.uncompressedData());
  Header header{};
  const auto rowBytes = [&] { return qsizetype(header.width) * 4; };
  if (bytes->size() >= qsizetype(sizeof header)) std::memcpy(&header, bytes->constData(), sizeof header);
  const auto format = static_cast<QImage::Format>(header.format);
  if (std::memcmp(header.magic, kMagic, sizeof kMagic) != 0 || header.order != kOrder || !Stored(format) ||
      header.width == 0 || header.height == 0 || header.width > 32768 || header.height > 32768 ||
      bytes->size() != qsizetype(sizeof header) + rowBytes() * header.height) {
    delete bytes;
    return {};
  }
  const auto* pixels = reinterpret_cast<const uchar*>(bytes->constData() + sizeof header);
  // Shares the buffer, which the image frees with itself.
  QImage image(pixels, int(header.width), int(header.height), rowBytes(), format,
               [](void* owned) { delete static_cast<QByteArray*>(owned); }, bytes);
  // Rows of 32-bit pixels must be 4-byte aligned; a copy is, whatever the buffer.
  if (reinterpret_cast<std::uintptr_t>(pixels) % 4 != 0) image = image.copy();
  return image;
}

}  // namespace kvg
