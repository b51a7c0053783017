// What `kvgsize --help` prints: a manual page in plain text.
#pragma once

#include <string_view>

namespace kvg::cli {

extern const std::string_view kHelpText;

}  // namespace kvg::cli
