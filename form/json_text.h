// JSON as every edition writes it, with no library state and no locale:
// strings escaped by RFC 8259 (control characters as \u00XX, bytes that are
// not UTF-8 as U+FFFD), numbers as the core's own shortest texts, which
// read back as the same double.
//   JsonString("a\"b\n") is "\"a\\\"b\\n\""; JsonNumber(278.53) is "278.53";
//   JsonNumber(5e24) is "5E+24", JsonNumber(-0.0) is "-0"; a value that is
//   not finite is "null".
#pragma once

#include <string>
#include <string_view>

namespace kvg::form {

void AppendJsonString(std::string& out, std::string_view text);
std::string JsonString(std::string_view text);
std::string JsonNumber(double value);

}  // namespace kvg::form
