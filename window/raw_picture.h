// A picture stored as the pixels it shows, so loading it at start-up costs a
// copy instead of a PNG decode. The build turns each PNG into this form.
#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>

namespace kvg {

// The stored form of an image: a short header, then its rows as they lie in
// memory. Opaque images become RGB32, others ARGB32_Premultiplied.
QByteArray RawPictureBytes(const QImage& image);

// The image that RawPictureBytes stored, sharing their pixels; a null image
// if the bytes are not such a picture, or not all of one.
QImage RawPicture(QByteArray bytes);

// RawPicture of a resource's contents; a null image if it is missing.
QImage ReadRawPicture(const QString& resource);

}  // namespace kvg
