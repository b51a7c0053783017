/*
 * Writes JSON values, arrays and objects by appending to a string the caller owns, so nested text
 * grows in one buffer. AppendJsonObject settles the member order and passes each value to
 * AppendJson, which picks a writer by the type the variant holds. Every key and string ends in the
 * one escaping loop, and the dialect travels down each call to choose among the forms JSON allows.
 * JsonText goes in exactly as given, so it must already be valid JSON.
 */
#include "form/json_text.h"

#include <utility>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <vector>

#include "sizing/decimal_conversion.h"
#include "sizing/number_text.h"

namespace kvg::form {
namespace {

// The length of the UTF-8 sequence that starts text[at], or 0 if none does.
std::size_t SequenceAt(std::string_view text, std::size_t at) {
  // Plain char may be signed, which would make bytes from 0x80 up negative and break the range
  // tests below.
  const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
  const unsigned char lead = byte(at);
  // 0x80 to 0xBF only continue a sequence, 0xC0 and 0xC1 could only start overlong forms, and
  // leads above 0xF4 pass U+10FFFF, so all of these get 0.
  std::size_t length = lead < 0x80 ? 1 : lead >= 0xC2 && lead <= 0xDF ? 2 : lead >= 0xE0 && lead <= 0xEF ? 3
                     : lead >= 0xF0 && lead <= 0xF4 ? 4 : 0;
  // Must come before the loop, so that a sequence cut off by the end of the text is refused
  // without reading past it.
  if (length == 0 || at + length > text.size()) return 0;
  for (std::size_t i = 1; i < length; ++i)
    if ((byte(at + i) & 0xC0) != 0x80) return 0;
  // No overlong forms, no surrogates, nothing beyond U+10FFFF.
  if (lead == 0xE0 && byte(at + 1) < 0xA0) return 0;
  // For example ED A0 80 would decode to U+D800, a surrogate.
  if (lead == 0xED && byte(at + 1) > 0x9F) return 0;
  if (lead == 0xF0 && byte(at + 1) < 0x90) return 0;
  if (lead == 0xF4 && byte(at + 1) > 0x8F) return 0;
  return length;
}

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
// Whole numbers up to here are exact doubles, and kvgsize writes them in full.
constexpr double kWholeInFull = 9007199254740992.0;  // 2^53

}  // namespace

void AppendJsonString(std::string& out, std::string_view text) { AppendJsonString(out, text, JsonDialect::Page); }

void AppendJsonString(std::string& out, std::string_view text, JsonDialect dialect) {
  static constexpr char kHex[] = "0123456789abcdef";
  const bool kvgsize = dialect == JsonDialect::Kvgsize;
  // Only one mark is dropped, and only at the very start; substr stops at the end of a shorter
  // text, which then compares unequal.
  if (kvgsize && text.substr(0, kByteOrderMark.size()) == kByteOrderMark) text.remove_prefix(kByteOrderMark.size());
  out.reserve(out.size() + text.size() + 2);
  out += '"';
  for (std::size_t at = 0; at < text.size();) {
    const auto c = static_cast<unsigned char>(text[at]);
    if (c == '"' || c == '\\') {
      (out += '\\') += static_cast<char>(c);
    } else if (c == '\n') {
      out += "\\n";
    } else if (c == '\r') {
      out += "\\r";
    } else if (c == '\t') {
      out += "\\t";
    } else if (kvgsize && c == '\b') {
      out += "\\b";
    } else if (kvgsize && c == '\f') {
      out += "\\f";
    } else if (c < 0x20 || (c == 0x7F && !kvgsize)) {
      ((out += "\\u00") += kHex[c >> 4]) += kHex[c & 0xF];
    } else if (c >= 0x80) {
      const std::size_t length = SequenceAt(text, at);
      // Only one byte is skipped, so reading resumes at the next one: E2 82 41 gives U+FFFD twice
      // and then "A".
      if (length == 0) {
        out += "\xEF\xBF\xBD";
        ++at;
        continue;
      }
      out.append(text.substr(at, length));
      at += length;
      continue;
    } else {
      out += static_cast<char>(c);
    }
    ++at;
  }
  out += '"';
}

std::string JsonString(std::string_view text) {
  std::string out;
  AppendJsonString(out, text);
  return out;
}

std::string JsonNumber(double value) {
  // JSON has no text for NaN or the infinities.
  if (!std::isfinite(value)) return "null";
  return value == 0 && std::signbit(value) ? "-0" : NumberText(value);  // JSON keeps the sign of zero
}

void AppendJsonNumber(std::string& out, double value, JsonDialect dialect) {
  if (dialect == JsonDialect::Page) {
    out += JsonNumber(value);
    return;
  }
  if (!std::isfinite(value)) {
    out += "null";
    return;
  }
  char text[32];
  // The bound keeps the cast to a 64-bit integer exact. Zero ends here too, and -0 loses its sign
  // in the cast.
  if (std::trunc(value) == value && std::fabs(value) <= kWholeInFull) {
    out.append(text, std::to_chars(text, text + sizeof text, static_cast<std::int64_t>(value)).ptr);
    return;
  }
  // The shortest digits that read back; a whole number beyond 2^53 is
  // written with those digits and zeros, never its exact value.
  const ShortestDigits shortest = ShortestDigitsOf(value);
  const std::string_view digits = shortest.text();
  const long count = static_cast<long>(digits.size());
  // 278.53 has the digits 27853 and exponent 2, so 3 digits stand before the point.
  const long point = shortest.exponent + 1;  // digits before the point
  const long magnitude = shortest.exponent < 0 ? -shortest.exponent : shortest.exponent;
  // Both lengths leave out the minus sign, which adds the same to each. For 0.000123, point is -3:
  // plain takes 2 + 3 + 3 = 8 characters and 1.23e-04 also 8, so the tie stays plain. For 0.00001
  // it is 7 against 5, so 1e-05 wins.
  const long plainLength = point <= 0 ? 2 - point + count : point < count ? count + 1 : point;
  const long exponentLength = count + (count > 1 ? 1 : 0) + 2 + (magnitude >= 100 ? 3 : 2);
  if (value < 0) out += '-';
  if (plainLength > exponentLength) {
    out += digits.front();
    if (count > 1) out.append(".").append(digits.substr(1));
    out.append(shortest.exponent < 0 ? "e-" : "e+");
    // The exponent has at least two digits, as exponentLength counted.
    if (magnitude < 10) out += '0';
    out.append(text, std::to_chars(text, text + sizeof text, magnitude).ptr);
  } else if (point <= 0) {
    out.append("0.").append(static_cast<std::size_t>(-point), '0').append(digits);
  } else if (point < count) {
    const auto whole = static_cast<std::size_t>(point);
    out.append(digits.substr(0, whole)).append(".").append(digits.substr(whole));
  } else {
    // The digits 12345678901234568 with point 19 get two zeros: 1234567890123456800.
    out.append(digits).append(static_cast<std::size_t>(point - count), '0');
  }
}

void AppendJson(std::string& out, const JsonValue& value, JsonDialect dialect) {
  // Each alternative of JsonValue needs its own overload here, or std::visit does not compile or
  // converts the value to another type.
  struct {
    std::string& out;
    JsonDialect dialect;
    void operator()(std::nullptr_t) const { out += "null"; }
    void operator()(bool v) const { out += v ? "true" : "false"; }
    void operator()(double v) const { AppendJsonNumber(out, v, dialect); }
    void operator()(std::string_view v) const { AppendJsonString(out, v, dialect); }
    void operator()(std::span<const std::string_view> v) const { AppendJsonStrings(out, v, dialect); }
    void operator()(JsonText v) const { out += v.json; }
  } append{out, dialect};
  std::visit(append, value);
}

void AppendJsonObject(std::string& out, std::span<const JsonMember> members, JsonDialect dialect) {
  // A record's members fit on the stack: a batch writes one per line.
  const JsonMember* onStack[32];
  // Up to 32 members this stays empty and nothing is allocated; from 33 on it holds all the
  // pointers. Pointers are sorted because the caller's members are const.
  std::vector<const JsonMember*> onHeap(members.size() > std::size(onStack) ? members.size() : 0);
  const std::span<const JsonMember*> ordered(onHeap.empty() ? onStack : onHeap.data(), members.size());
  for (std::size_t i = 0; i < members.size(); ++i) ordered[i] = &members[i];
  if (dialect == JsonDialect::Kvgsize) {
    // Insertion keeps members given in order at one comparison each.
    for (std::size_t i = 1; i < ordered.size(); ++i) {
      // The strict comparison leaves members with equal keys in the order given, and both are
      // written.
      for (std::size_t j = i; j > 0 && ordered[j]->key < ordered[j - 1]->key; --j) std::swap(ordered[j], ordered[j - 1]);
    }
  }
  out += '{';
  for (std::size_t i = 0; i < ordered.size(); ++i) {
    const JsonMember* member = ordered[i];
    if (i > 0) out += ',';
    AppendJsonString(out, member->key, dialect);
    out += ':';
    AppendJson(out, member->value, dialect);
  }
  out += '}';
}

}  // namespace kvg::form
