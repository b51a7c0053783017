// The shared table's texts are UTF-8; the toolkit's are UTF-16.
#pragma once

#include <QString>
#include <string_view>

namespace kvg {

inline QString FormText(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

}  // namespace kvg
