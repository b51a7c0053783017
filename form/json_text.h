// JSON as every edition writes it, with no library state and no locale:
// strings escaped by RFC 8259 (control characters as \u00XX, bytes that are
// not UTF-8 as U+FFFD), numbers as the core's own shortest texts, which
// read back as the same double.
//   JsonString("a\"b\n") is "\"a\\\"b\\n\""; JsonNumber(278.53) is "278.53";
//   JsonNumber(5e24) is "5E+24", JsonNumber(-0.0) is "-0"; a value that is
//   not finite is "null".
// Where JSON leaves a choice, kvgsize's output keeps the one its scripts
// have always read (JsonDialect::Kvgsize):
//   numbers: whole ones below 2^53 in full, others in the shorter of the
//     plain and exponent forms, the plain one on a tie: 100000, 278.53,
//     1e+16, 5e+24, 1e-05, 0.000123; -0 is 0;
//   strings: \b and \f for those two, DEL as it is, and a U+FEFF that opens
//     the text dropped;
//   objects: their members in key order, by bytes ("MaxCurrent" before "PreScaler").
//     AppendJsonObject(out, {{"b", 1.0}, {"a", true}}, JsonDialect::Kvgsize) writes {"a":true,"b":1}.
#pragma once

#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <variant>

namespace kvg::form {

enum class JsonDialect { Page, Kvgsize };

void AppendJsonString(std::string& out, std::string_view text);
std::string JsonString(std::string_view text);
std::string JsonNumber(double value);

void AppendJsonString(std::string& out, std::string_view text, JsonDialect dialect);
void AppendJsonNumber(std::string& out, double value, JsonDialect dialect);

// JSON already written, such as an object inside another.
struct JsonText {
  std::string_view json;
};

// One value: null, true or false, a number, a string, an array of strings.
using JsonValue = std::variant<std::nullptr_t, bool, double, std::string_view, std::span<const std::string_view>, JsonText>;

struct JsonMember {
  std::string_view key;
  JsonValue value;
};

void AppendJson(std::string& out, const JsonValue& value, JsonDialect dialect);
// Members in key order for Kvgsize, in the order given for Page.
void AppendJsonObject(std::string& out, std::span<const JsonMember> members, JsonDialect dialect);

// An array of the texts, each a string.
template <typename Texts>
void AppendJsonStrings(std::string& out, const Texts& texts, JsonDialect dialect) {
  out += '[';
  bool first = true;
  for (const auto& text : texts) {
    if (!first) out += ',';
    first = false;
    AppendJsonString(out, text, dialect);
  }
  out += ']';
}

}  // namespace kvg::form
