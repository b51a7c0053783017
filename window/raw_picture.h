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

// The image kept in a resource by RawPictureBytes, sharing the resource's
// pixels where it can; a null image if the resource is missing or malformed.
QImage ReadRawPicture(const QString& resource);

}  // namespace kvg
