// An input as typed, read once: its text, kept for messages that quote it,
// and the number its leading digits give, which every formula uses.
//   Input("12.5mA") holds the text "12.5mA" and the value 12.5.
// The text is viewed, not copied: it must outlive the Input.
#pragma once

#include <string>
#include <string_view>

#include "sizing/number_text.h"

namespace kvg {

struct Input {
  Input(std::string_view typed) : text(typed), value(ReadNumber(typed)) {}  // NOLINT: a text is an input
  Input(const char* typed) : Input(std::string_view(typed)) {}               // NOLINT
  Input(const std::string& typed) : Input(std::string_view(typed)) {}        // NOLINT
  // For a caller that has read the text already: read is ReadNumber(typed).
  Input(std::string_view typed, double read) : text(typed), value(read) {}

  std::string_view text;
  double value;
};

}  // namespace kvg
