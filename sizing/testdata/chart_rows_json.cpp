// Writes the chart's rows as one JSON array, for the page's node test.
#include <cstdio>
#include <nlohmann/json.hpp>
#include <string>

#include "chart_rows.h"

int main() {
  // The ordered type keeps the keys as inserted; the plain nlohmann::json would sort them by name.
  nlohmann::ordered_json rows = nlohmann::ordered_json::array();
  for (const kvg::chart::Row& r : kvg::chart::kRows) {
    // A list of pairs that each start with a string becomes an object. A row without a bar gets
    // null, which keeps it apart from the row whose bar is 0.0 wide.
    rows.push_back({{"name", r.name},
                    {"current", r.current},
                    {"capacity", r.capacity},
                    {"resistorFromCurrent", r.resistorFromCurrent},
                    {"senseResistor", r.senseResistor},
                    {"idealPreScaler", r.idealPreScaler},
                    {"preScaler", r.preScaler},
                    {"slot", r.slot},
                    {"chargeLsb", r.chargeLsb},
                    {"fullScaleAcr", r.fullScaleAcr},
                    {"bar", r.bar ? nlohmann::ordered_json(*r.bar) : nlohmann::ordered_json(nullptr)}});
  }
  const std::string text = rows.dump(1) + '\n';
  // A short write gives exit code 1.
  return std::fwrite(text.data(), 1, text.size(), stdout) == text.size() ? 0 : 1;
}
