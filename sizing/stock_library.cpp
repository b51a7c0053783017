/*
 * Reads a stock list of resistors from text, either a delimited table with a header or a plain run
 * of values. ReadStockLibrary skips blank lines, tries the first filled line as a header under
 * each separator, and hands the rest to ReadTable, or the text to ReadPlain when no try names a
 * resistance column. Cells with numbers go through Shifted, which moves a decimal exponent in the
 * text instead of multiplying, and resistances come out in milliohms. What can't be read goes into
 * Dropped with its line number, so one bad row does not stop the others.
 */
#include "sizing/stock_library.h"

#include <array>
#include <cmath>
#include <string>

#include "sizing/number_text.h"

namespace kvg {
namespace {

constexpr std::string_view kBlanks = " \t\r\n";

std::string_view Trimmed(std::string_view text) {
  const std::size_t first = text.find_first_not_of(kBlanks);
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

// Changes only ASCII letters, so the UTF-8 bytes of signs such as the ohm sign stay intact and
// compare equal.
char Lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

std::string Lowered(std::string_view text) {
  std::string lowered(text);
  for (char& c : lowered) c = Lower(c);
  return lowered;
}

// The words must be given in lower case, as just the text is lowered; the word "" accepts blank
// text.
bool IsOneOf(std::string_view text, std::initializer_list<std::string_view> words) {
  const std::string lowered = Lowered(Trimmed(text));
  for (const std::string_view word : words) {
    if (lowered == word) return true;
  }
  return false;
}

std::string_view WithoutPlusMinus(std::string_view text) {
  text = Trimmed(text);
  for (const std::string_view sign : {std::string_view("\xC2\xB1"), std::string_view("+/-"), std::string_view("+-")}) {
    if (text.substr(0, sign.size()) == sign) return Trimmed(text.substr(sign.size()));
  }
  return text;
}

// The leading number of `text`, its decimal exponent moved by `shift`, so
// that a unit's factor costs no rounding; `rest` is what follows it.
std::optional<double> Shifted(std::string_view text, int shift, std::string_view& rest) {
  const ScannedNumber scanned = ScanNumber(text);
  if (scanned.end == 0) return std::nullopt;
  rest = text.substr(scanned.end);
  if (shift == 0) return scanned.value;
  std::string number(Trimmed(text.substr(0, scanned.end)));
  const std::size_t e = number.find_first_of("eE");
  int exponent = shift;
  if (e != std::string::npos) {
    // An exponent already there is added to: "1.5e2" with shift 3 becomes "1.5E5", as two
    // exponents in one text would not read.
    exponent += static_cast<int>(ReadNumber(number.substr(e + 1)));
    number.resize(e);
  }
  return ReadNumber(number + "E" + NumberText(exponent));
}

std::optional<double> ReadPercent(std::string_view cell) {
  std::string_view rest;
  const auto value = Shifted(WithoutPlusMinus(cell), 0, rest);
  if (!value || !std::isfinite(*value) || *value < 0 || !IsOneOf(rest, {"", "%"})) return std::nullopt;
  return value;
}

std::optional<double> ReadTcr(std::string_view cell) {
  std::string_view rest;
  const auto value = Shifted(WithoutPlusMinus(cell), 0, rest);
  if (!value || !std::isfinite(*value) || *value < 0) return std::nullopt;
  if (!IsOneOf(rest, {"", "ppm", "ppm/c", "ppm/\xC2\xB0" "c", "ppm/k", "ppm/\xE2\x84\x83"})) return std::nullopt;
  return value;
}

// "0.5W, 1/2W" is one rating written twice: the first is read.
std::optional<double> ReadRating(std::string_view cell, int unitShift) {
  cell = Trimmed(cell.substr(0, cell.find(',')));
  std::string_view rest;
  auto value = Shifted(cell, 0, rest);
  if (!value) return std::nullopt;
  if (!rest.empty() && rest.front() == '/') {
    std::string_view after;
    const auto denominator = Shifted(rest.substr(1), 0, after);
    if (!denominator || !(*denominator > 0)) return std::nullopt;
    value = *value / *denominator;
    rest = after;
  } else if (IsOneOf(rest, {"mw"})) {
    // Read again from the cell with the shift, so "500mW" becomes 500E-3, or 0.5. The unit is then
    // spent, and "w" lets the check below pass.
    value = Shifted(cell, -3, rest);
    rest = "w";
  } else if (unitShift != 0 && IsOneOf(rest, {""})) {
    // The header's unit applies only to a bare number; a cell with its own unit keeps that.
    value = Shifted(cell, unitShift, rest);
  }
  if (!value || !std::isfinite(*value) || !(*value > 0) || !IsOneOf(rest, {"", "w"})) return std::nullopt;
  return value;
}

// Count sizes the arrays indexed by field, and kFieldNames has to follow the same order.
enum class Field { Resistance, Tolerance, Tcr, Rating, Part, Count };
constexpr std::array<std::string_view, static_cast<std::size_t>(Field::Count)> kFieldNames = {
    "Resistance", "Tolerance", "TCR", "Power", "Part"};

// Column positions, empty where the header has no such column. The shifts are powers of ten
// applied to cells without a unit of their own.
struct Header {
  std::array<std::optional<std::size_t>, static_cast<std::size_t>(Field::Count)> column;
  int resistanceShift = 0;
  int ratingShift = 0;
};

// A header's name and unit: "Resistance (Ohms)" is "resistance" in "ohms".
void NameAndUnit(std::string_view heading, std::string& name, std::string& unit) {
  heading = Trimmed(heading);
  unit.clear();
  if (!heading.empty() && heading.back() == ')') {
    const std::size_t open = heading.rfind('(');
    if (open != std::string_view::npos) {
      // The 2 takes off both brackets: in "power (mw)" open is 6 and the size 10, so 2 characters
      // remain.
      unit = Lowered(Trimmed(heading.substr(open + 1, heading.size() - open - 2)));
      heading = Trimmed(heading.substr(0, open));
    }
  }
  name = Lowered(heading);
}

// Powers of ten from the unit to milliohms: 3 for ohms, 6 for kilohms. Anything else, an empty
// unit included, is taken as milliohms already.
int ResistanceShift(std::string_view unit) {
  if (IsOneOf(unit, {"ohm", "ohms", "\xCE\xA9", "r"})) return 3;
  if (IsOneOf(unit, {"kohm", "kohms", "k\xCE\xA9", "k"})) return 6;
  return 0;
}

std::optional<Header> HeaderOf(const std::vector<std::string>& fields) {
  Header header;
  std::string name, unit;
  const auto take = [&](Field field, std::size_t i) {
    auto& column = header.column[static_cast<std::size_t>(field)];
    // The first column of a kind wins. A later one gets false, so its unit cannot replace the
    // shift that belongs to the first.
    if (!column) column = i;
    return column == i;
  };
  for (std::size_t i = 0; i < fields.size(); ++i) {
    NameAndUnit(fields[i], name, unit);
    if (name == "resistance" || name == "value") {
      if (take(Field::Resistance, i)) header.resistanceShift = ResistanceShift(unit);
    } else if (name == "tolerance") {
      take(Field::Tolerance, i);
    } else if (name == "tcr" || name == "temperature coefficient") {
      take(Field::Tcr, i);
    } else if (name == "power" || name == "rating") {
      if (take(Field::Rating, i)) header.ratingShift = IsOneOf(unit, {"mw", "milliwatts"}) ? -3 : 0;
    } else if (name == "part" || name == "part number" || name == "mpn" || name == "mfr part #") {
      take(Field::Part, i);
    }
  }
  if (!header.column[static_cast<std::size_t>(Field::Resistance)]) return std::nullopt;
  return header;
}

// One record of a CSV text from `at`, as RFC 4180 reads it: a quoted field
// may hold separators, line breaks and "" for a quote. Moves `at` and
// `line` past the record's end.
void NextRecord(std::string_view text, char separator, std::size_t& at, std::size_t& line,
                std::vector<std::string>& fields) {
  // There is always one field to append to, so a blank line comes back as a single empty field.
  fields.assign(1, std::string());
  bool quoted = false;
  for (; at < text.size(); ++at) {
    const char c = text[at];
    if (quoted) {
      if (c == '"') {
        if (at + 1 < text.size() && text[at + 1] == '"') {
          fields.back() += '"';
          ++at;
        } else {
          quoted = false;
        }
      } else {
        if (c == '\n') ++line;
        fields.back() += c;
      }
    } else if (c == '"' && Trimmed(fields.back()).empty()) {
      // A quote opens a quoted field only when the field holds nothing but blanks so far, and
      // those are dropped. Elsewhere outside quotes it is an ordinary character.
      fields.back().clear();
      quoted = true;
    } else if (c == separator) {
      fields.emplace_back();
    } else if (c == '\n') {
      // Both move past the break before returning, so the next call starts on the following
      // record. A '\r' before it stays in the field until the cell is trimmed.
      ++at;
      ++line;
      return;
    } else {
      fields.back() += c;
    }
  }
}

std::string_view LineAt(std::string_view text, std::size_t start, std::size_t end) {
  std::string_view row = text.substr(start, end - start);
  while (!row.empty() && (row.back() == '\n' || row.back() == '\r')) row.remove_suffix(1);
  return row;
}

void ReadTable(std::string_view text, std::size_t at, std::size_t line, char separator, const Header& header,
               StockLibrary& library) {
  std::vector<std::string> fields;
  const auto cell = [&](Field field) -> std::optional<std::string_view> {
    const auto column = header.column[static_cast<std::size_t>(field)];
    if (!column || *column >= fields.size()) return std::nullopt;
    const std::string_view trimmed = Trimmed(fields[*column]);
    if (trimmed.empty()) return std::nullopt;
    return trimmed;
  };
  while (at < text.size()) {
    // NextRecord moves both, and a quoted field can span several lines, so a part or a dropped row
    // is reported at the line where it starts.
    const std::size_t start = at, first = line;
    NextRecord(text, separator, at, line, fields);
    if (fields.size() == 1 && Trimmed(fields[0]).empty()) continue;
    const auto drop = [&](Field field, std::string_view what) {
      library.Dropped.push_back({first, std::string(LineAt(text, start, at)),
                                 kFieldNames[static_cast<std::size_t>(field)], std::string(what)});
    };
    StockPart part;
    part.Line = first;
    const auto resistance = cell(Field::Resistance);
    const auto read = resistance ? ReadResistance(*resistance, header.resistanceShift) : std::nullopt;
    if (!read) {
      drop(Field::Resistance, resistance.value_or(""));
      continue;
    }
    part.Resistance = *read;
    // The first cell that can't be read drops the whole row, and the later ones are then skipped,
    // so a row has at most one entry in Dropped.
    bool readable = true;
    const auto optional = [&](Field field, auto reader, std::optional<double>& into) {
      const auto text = cell(field);
      // An empty cell is no error and leaves the value unset.
      if (!text || !readable) return;
      into = reader(*text);
      if (!into) {
        drop(field, *text);
        readable = false;
      }
    };
    optional(Field::Tolerance, ReadPercent, part.Tolerance);
    optional(Field::Tcr, ReadTcr, part.Tcr);
    optional(Field::Rating, [&](std::string_view t) { return ReadRating(t, header.ratingShift); }, part.Rating);
    if (!readable) continue;
    if (const auto name = cell(Field::Part)) part.Part = *name;
    library.Parts.push_back(std::move(part));
  }
}

void ReadPlain(std::string_view text, StockLibrary& library) {
  std::size_t line = 1;
  std::size_t at = 0;
  while (at < text.size()) {
    // Commas split here too, so "10, 22" gives 10, an empty token that is skipped, and 22. In
    // "\r\n" only '\n' counts as a line.
    const std::size_t end = text.find_first_of(",; \t\r\n", at);
    const std::string_view token = text.substr(at, end == std::string_view::npos ? std::string_view::npos : end - at);
    if (!token.empty()) {
      if (const auto value = ReadResistance(token)) {
        library.Parts.push_back({*value, {}, {}, {}, {}, line});
      } else {
        library.Dropped.push_back({line, std::string(token), {}, std::string(token)});
      }
    }
    if (end == std::string_view::npos) break;
    if (text[end] == '\n') ++line;
    at = end + 1;
  }
}

}  // namespace

std::optional<double> ReadResistance(std::string_view cell, int unitShift) {
  cell = Trimmed(cell);
  std::string_view rest;
  // This first pass just finds where the number ends, because the unit after it decides the shift.
  // "4.7k" leaves "k", and the second reading as 4.7E6 gives 4700000 milliohms.
  if (!Shifted(cell, 0, rest)) return std::nullopt;
  // Used when the cell has no unit; one written in the cell takes its place.
  int shift = unitShift;
  const std::string unit = Lowered(Trimmed(rest));
  if (IsOneOf(unit, {"m", "mohm", "mohms", "m\xCE\xA9", "milliohm", "milliohms"})) shift = 0;
  else if (IsOneOf(unit, {"ohm", "ohms", "\xCE\xA9", "r"})) shift = 3;
  else if (IsOneOf(unit, {"k", "kohm", "kohms", "k\xCE\xA9"})) shift = 6;
  else if (!unit.empty()) return std::nullopt;
  const auto value = Shifted(cell, shift, rest);
  if (!value || !std::isfinite(*value) || !(*value > 0)) return std::nullopt;
  return value;
}

StockLibrary ReadStockLibrary(std::string_view text) {
  StockLibrary library;
  if (text.substr(0, 3) == "\xEF\xBB\xBF") text.remove_prefix(3);  // a spreadsheet's byte-order mark
  // The first line that holds anything is a header when it names a resistance column.
  std::size_t at = 0, line = 1;
  while (at < text.size()) {
    const std::size_t end = text.find('\n', at);
    const std::string_view first = text.substr(at, end == std::string_view::npos ? std::string_view::npos : end - at);
    if (!Trimmed(first).empty()) break;
    if (end == std::string_view::npos) return library;
    at = end + 1;
    ++line;
  }
  std::vector<std::string> fields;
  for (const char separator : {',', ';', '\t'}) {
    // Each try works on copies, so a separator that fails leaves the start untouched for the next
    // one.
    std::size_t next = at, after = line;
    NextRecord(text, separator, next, after, fields);
    if (const auto header = HeaderOf(fields)) {
      library.Table = true;
      ReadTable(text, next, after, separator, *header, library);
      return library;
    }
  }
  // Gets the whole text, not the part from `at`, because it counts lines from 1 itself.
  ReadPlain(text, library);
  return library;
}

}  // namespace kvg
