#include "form/hidden_inputs.h"

#include <string_view>

#include "sizing/failure_text.h"

namespace kvg::form {
namespace {

// The names the Parts sizing gives its inputs in its own messages.
constexpr Quantity kPeakCurrent{"peak current", "mA"};
constexpr Quantity kStockValue{"stock value", "mOhm"};
constexpr Quantity kTolerance{"tolerance", "%"};
constexpr Quantity kTcr{"temperature coefficient", "ppm/C"};
constexpr Quantity kLowest{"lowest temperature", "C"};
constexpr Quantity kHighest{"highest temperature", "C"};

void Warn(std::vector<std::string>& warnings, const Quantity& quantity, std::string_view text) {
  if (std::string warning = ExplainHiddenCharacters(quantity, text); !warning.empty())
    warnings.push_back(std::move(warning));
}

}  // namespace

std::vector<std::string> HiddenInParts(const PartsRequest& request) {
  struct Field {
    const Quantity& quantity;
    std::string_view PartsRequest::*text;
  };
  static constexpr Field kFields[] = {
      {kMaximumCurrent, &PartsRequest::Current}, {kBatteryCapacity, &PartsRequest::Capacity},
      {kPeakCurrent, &PartsRequest::Peak},       {kStockValue, &PartsRequest::Stock},
      {kTolerance, &PartsRequest::Tolerance},    {kTcr, &PartsRequest::Tcr},
      {kLowest, &PartsRequest::Tmin},            {kHighest, &PartsRequest::Tmax},
  };
  std::vector<std::string> warnings;
  for (const Field& field : kFields) {
    // The stock value by value, between commas, as the sizing reads it.
    const bool list = field.text == &PartsRequest::Stock;
    std::string_view text = request.*field.text;
    // A library may open with the mark spreadsheets write, which its reader takes.
    if (list && text.starts_with("\xEF\xBB\xBF")) text.remove_prefix(3);
    while (true) {
      const std::size_t comma = list ? text.find(',') : std::string_view::npos;
      Warn(warnings, field.quantity, text.substr(0, comma));
      if (comma == std::string_view::npos) break;
      text.remove_prefix(comma + 1);
    }
  }
  return warnings;
}

parts::PartsTable TabulateRequest(const PartsRequest& request) {
  parts::PartsTable table = parts::TabulateParts(SizeParts(request), request);
  table.hidden = HiddenInParts(request);
  return table;
}

}  // namespace kvg::form
