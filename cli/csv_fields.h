// The fields of one batch line as a spreadsheet saves it (RFC 4180): split
// at `separator`; a field that opens with a double quote runs to the quote
// that closes it, and "" inside stands for one quote.
//   SplitFields("100,\"1,000\"", ',', fields): fields "100" and "1,000".
//   SplitFields("\"say \"\"hi\"\"\"", ',', fields): the one field say "hi".
// Quotes inside an unquoted field are kept as they are. A quoted field must
// close on its line and be followed by the separator or the end of the line.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace kvg::cli {

// Fills `fields` and returns "", or returns why the line has no fields.
std::string_view SplitFields(std::string_view line, char separator, std::vector<std::string>& fields);

}  // namespace kvg::cli
