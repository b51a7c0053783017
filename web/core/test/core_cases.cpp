// Writes seeded random cases with the native build's answers, one JSON object
// per line, for differential.test.mjs to put to the WebAssembly build:
//   core_cases [count per kind] [seed]
// Numbers cross as the hex of their bits, so -0, denormals and infinities
// compare exactly; texts are valid UTF-8 and may hold NULs.
#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <random>
#include <string>
#include <string_view>
#include <tuple>

#include <nlohmann/json.hpp>

#include "sizing/number_text.h"
#include "form/commands.h"
#include "form/parts_table.h"
#include "sizing/parts_sizing.h"
#include "web/core/record_json.h"

namespace kvg {
namespace {

// Keys in the order written, as a reader of the cases expects them.
using Json = nlohmann::ordered_json;

Json Bits(double value) {
  std::array<char, 20> hex{};
  std::snprintf(hex.data(), hex.size(), "%016llx", static_cast<unsigned long long>(std::bit_cast<std::uint64_t>(value)));
  return hex.data();
}

// The shown text of a finite value, null for the rest (no text is written for them).
Json Shown(double value) { return std::isfinite(value) ? Json(NumberText(value)) : Json(nullptr); }

// The record as the page must receive it, numbers as their bits.
Json Record(const form::CommandRecord& result) {
  Json writes = Json::array();
  for (const form::Written& written : result.writes) writes.push_back({written.control->name, written.text});
  const bool bar = result.barWidthTwips.has_value();
  const auto withBar = [bar](const auto& figure) { return bar ? Json(figure) : Json(nullptr); };
  return {{"stopped", result.stopped},
          {"writes", writes},
          {"markerSlot", result.markerSlot < 0 ? Json(nullptr) : Json(result.markerSlot)},
          {"barWidthTwips", bar ? Bits(*result.barWidthTwips) : Json(nullptr)},
          {"sharePercent", bar ? Bits(*result.sharePercent) : Json(nullptr)},
          {"barValue", withBar(result.barValue)},
          {"barDescription", withBar(result.barDescription)},
          {"failure", result.trouble == form::Trouble::None ? Json(nullptr) : Json(result.failure)},
          {"chartDescription", result.chartDescription},
          {"announcement", result.announcement}};
}

class Generator {
 public:
  explicit Generator(std::uint64_t seed) : random_(seed) {}

  // Doubles of every kind: any bit pattern, every magnitude, and values at
  // and next to the ties of every number of decimals.
  double Value() {
    double value = 0;
    do value = AnyValue(); while (!std::isfinite(value));
    return value;
  }

  int Below(int n) { return std::uniform_int_distribution<int>(0, n - 1)(random_); }

  // Texts a person might type or paste: numbers in every form, long digit
  // strings, ties written out, and junk.
  std::string Text() {
    switch (Below(6)) {
      case 0:
        return Junk();
      case 1:
        return Printed(Value());
      case 2:
        return LongDigits();
      case 3:
        return TieText();
      case 4:
        return Blanks() + Printed(std::pow(10.0, std::uniform_real_distribution<double>(-4, 7)(random_))) + Junk();
      default: {
        static constexpr std::array<const char*, 12> kPlain = {"", "0", " 0", "0.0", "00", "abc", "100", "1000",
                                                               "1e999", "-1e999", "1e-999", "128"};
        return kPlain[static_cast<std::size_t>(Below(kPlain.size()))];
      }
    }
  }

  std::string Pattern() {
    static constexpr std::array<const char*, 8> kPatterns = {"###0.00", "####0.00", "####0.000", "0",
                                                             "#0",      "0.0####",  "0.00000000", "##0.0"};
    return kPatterns[static_cast<std::size_t>(Below(kPatterns.size()))];
  }

  std::string PreScalerText() {
    static constexpr std::array<const char*, 11> kTexts = {"1", "2", "4", "8", "16", "32", "64", "128", "", "3", "1e400"};
    return Below(4) ? kTexts[static_cast<std::size_t>(Below(kTexts.size()))] : Text();
  }

 private:
  double AnyValue() {
    switch (Below(4)) {
      case 0:
        return std::bit_cast<double>(random_());
      case 1:
        return Signed(std::pow(10.0, std::uniform_real_distribution<double>(-330, 310)(random_)));
      case 2:
        return Signed(std::pow(10.0, std::uniform_real_distribution<double>(-8, 17)(random_)));
      default: {
        const double units = static_cast<double>(std::uniform_int_distribution<long long>(0, 1LL << Below(54))(random_));
        double tie = (units + 0.5) / std::pow(10.0, Below(9));
        for (int steps = Below(7) - 3; steps != 0; steps += steps < 0 ? 1 : -1) {
          tie = std::nextafter(tie, steps < 0 ? 0.0 : std::numeric_limits<double>::infinity());
        }
        return Signed(tie);
      }
    }
  }

  double Signed(double value) { return Below(2) ? -value : value; }

  std::string Blanks() { return std::string(static_cast<std::size_t>(Below(3)), Below(2) ? ' ' : '\t'); }

  std::string Printed(double value) {
    std::array<char, 400> buffer{};
    static constexpr std::array<const char*, 3> kForms = {"%.*g", "%.*e", "%.*f"};
    const char* form = kForms[static_cast<std::size_t>(Below(3))];
    const int precision = Below(26);
    if (form[3] == 'f' && std::fabs(value) > 1e30) form = "%.*e";
    std::snprintf(buffer.data(), buffer.size(), form, precision, value);
    std::string text = buffer.data();
    if (Below(4) == 0) text = "+" + text;
    return text;
  }

  std::string LongDigits() {
    std::string text(static_cast<std::size_t>(Below(40)), '0');
    const int digits = 1 + Below(Below(8) ? 40 : 3000);
    for (int i = 0; i < digits; ++i) text += static_cast<char>('0' + Below(10));
    if (Below(2)) text.insert(static_cast<std::size_t>(Below(static_cast<int>(text.size()) + 1)), ".");
    if (Below(2)) text += (Below(2) ? "e" : "E-") + std::to_string(Below(700));
    return text;
  }

  // "2.675", "0.0049999999999999", "1.0005000000000001" and the like.
  std::string TieText() {
    std::string text = std::to_string(Below(100000)) + "." + std::string(static_cast<std::size_t>(Below(4)), '0');
    for (int i = Below(3); i > 0; --i) text += static_cast<char>('0' + Below(10));
    switch (Below(3)) {
      case 0: return text + "5";
      case 1: return text + "4" + std::string(static_cast<std::size_t>(10 + Below(10)), '9');
      default: return text + "5" + std::string(static_cast<std::size_t>(10 + Below(10)), '0') + "1";
    }
  }

  std::string Junk() {
    static constexpr std::array<std::string_view, 24> kPieces = {
        "0", "1", "5", "9", ".", "e", "E", "+", "-", " ", "\t", ",", "x", "mA", "\xc2\xb5",  // µ
        "\xce\xa9",                                                                          // Ω
        "\xe2\x80\xaf",                                                                      // a narrow no-break space
        "\xf0\x9f\x94\x8b",                                                                  // a battery
        std::string_view("\0", 1), "inf", "nan", "0x", "\"", "\\"};
    std::string text;
    for (int i = Below(16); i > 0; --i) text += kPieces[static_cast<std::size_t>(Below(kPieces.size()))];
    return text;
  }

  std::mt19937_64 random_;
};

// The span of the capacity bar: mostly the window's own, sometimes another.
std::pair<double, double> LineEnds(Generator& generator) {
  if (generator.Below(4)) return {720, 10680};
  return {generator.Value(), generator.Value()};
}

// The Parts table for random inputs: mostly the defaults, sometimes any text.
Json PartsCase(Generator& generator) {
  std::string texts[9] = {generator.Text(), generator.Text(), generator.Below(2) ? "" : generator.Text(), "",
                          "1", "50", "-20", "60", ""};
  if (generator.Below(3) == 0) texts[3] = generator.Text() + "," + generator.Text();
  for (int option = 4; option < 8; ++option)
    if (generator.Below(4) == 0) texts[option] = generator.Text();
  if (generator.Below(3) == 0) texts[8] = std::string(SeriesName(kAllSeries[static_cast<std::size_t>(generator.Below(4))]));
  PartsRequest request{.Current = texts[0], .Capacity = texts[1], .Peak = texts[2], .Stock = texts[3],
                       .Tolerance = texts[4], .Tcr = texts[5], .Tmin = texts[6], .Tmax = texts[7]};
  if (!texts[8].empty()) request.OnlySeries = SeriesNamed(texts[8]);
  // The page's own writer, read back by a JSON library: what the page parses.
  std::string table;
  WritePartsJson(form::parts::TabulateParts(SizeParts(request), request), table);
  return {{"kind", "parts"}, {"texts", texts}, {"table", Json::parse(table)}};
}

}  // namespace
}  // namespace kvg

int main(int argc, char** argv) {
  using namespace kvg;
  const long count = argc > 1 ? std::atol(argv[1]) : 25000;
  Generator generator(argc > 2 ? std::strtoull(argv[2], nullptr, 10) : 20261231);
  const auto emit = [](const Json& record) {
    const std::string line = record.dump() + '\n';
    std::fwrite(line.data(), 1, line.size(), stdout);
  };
  for (long i = 0; i < count; ++i) {
    const std::string text = generator.Text();
    const double read = ReadNumber(text);
    emit({{"kind", "read"}, {"text", text}, {"bits", Bits(read)}, {"shown", Shown(read)}});

    const double value = generator.Value();
    const std::string pattern = generator.Pattern();
    const double rounded = RoundByPattern(value, pattern);
    emit({{"kind", "round"}, {"value", Bits(value)}, {"pattern", pattern}, {"bits", Bits(rounded)},
          {"shown", Shown(rounded)}});

    const double written = generator.Value();
    emit({{"kind", "text"}, {"value", Bits(written)}, {"shown", Shown(written)}});

    const std::string current = generator.Text();
    const std::string capacity = generator.Text();
    auto [x1, x2] = LineEnds(generator);
    emit({{"kind", "ideal"}, {"current", current}, {"capacity", capacity}, {"x1", Bits(x1)}, {"x2", Bits(x2)},
          {"result", Record(form::IdealCommand(current, capacity, x1, x2))}});

    const std::string resistor = generator.Text();
    const std::string preScaler = generator.PreScalerText();
    const std::string adjustedCapacity = generator.Text();
    std::tie(x1, x2) = LineEnds(generator);
    emit({{"kind", "adjusted"}, {"resistor", resistor}, {"preScaler", preScaler}, {"capacity", adjustedCapacity},
          {"x1", Bits(x1)}, {"x2", Bits(x2)},
          {"result", Record(form::AdjustedCommand(resistor, preScaler, adjustedCapacity, x1, x2))}});

    // The parts' sizing costs fifty of the others: one case in five.
    if (i % 5 == 0) emit(PartsCase(generator));
  }
  return std::ferror(stdout) ? 1 : 0;
}
