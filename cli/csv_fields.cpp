/*
 * Splits a line in one pass, `at` moving past each field; on failure `fields` keeps what was read
 * so far, so callers must go by the returned text.
 */
#include "cli/csv_fields.h"

#include <algorithm>

namespace kvg::cli {

std::string_view SplitFields(std::string_view line, char separator, std::vector<std::string>& fields) {
  fields.clear();
  std::size_t at = 0;
  for (;;) {
    std::string& field = fields.emplace_back();
    if (at < line.size() && line[at] == '"') {
      for (++at;; ++at) {
        const std::size_t quote = line.find('"', at);
        if (quote == std::string_view::npos) return "a quoted field is not closed on its line";
        field.append(line.substr(at, quote - at));
        at = quote + 1;
        if (at == line.size() || line[at] != '"') break;
        field.push_back('"');
      }
      if (at == line.size()) return {};
      if (line[at] != separator) return "a quoted field is followed by text before the next separator";
    } else {
      const std::size_t cut = std::min(line.find(separator, at), line.size());
      field.assign(line.substr(at, cut - at));
      at = cut;
      if (at == line.size()) return {};
    }
    // After a trailing separator `at` equals the line's size, and one more round adds the empty
    // last field: "1,2," gives three.
    ++at;  // past the separator
  }
}

}  // namespace kvg::cli
