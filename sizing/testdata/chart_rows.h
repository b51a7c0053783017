// The prescaler chart's rows, typed once for every suite that checks them:
// the core's (as doubles), the window's and the page's (as the texts they
// write, with the bar), and kvgsize's (as batch input). The page's node test
// reads them as JSON from chart_rows_json.
//   {"slot 0", "1000", "40", "50", "50", "0.92", "1", 0, "0.664", "43.52", ...}:
//   1000 mA and 40 mAh give 50 mOhm, an ideal M of 0.92, M = 1 at slot 0.
#pragma once

#include <array>
#include <optional>
#include <string_view>

namespace kvg::chart {

// The bar's span is 9960 twips, from 720 to 10680.
inline constexpr double kBarSpan = 9960;

struct Row {
  std::string_view name;
  std::string_view current;
  std::string_view capacity;
  std::string_view resistorFromCurrent;
  std::string_view senseResistor;
  std::string_view idealPreScaler;
  std::string_view preScaler;
  int slot;
  std::string_view chargeLsb;
  std::string_view fullScaleAcr;
  // The bar's width in twips, on the rows that the window and the page draw
  // and check; the others are the core's and kvgsize's alone.
  std::optional<double> bar = std::nullopt;
};

inline constexpr auto kRows = std::to_array<Row>({
    {"slot 8: resistor recomputed from the capacity (its rounding leaves the ACR under Q)", "100", "1000", "500",
     "278.53", "229.78", "128", 8, "15.259", "999.99", kBarSpan},
    {"slot 0", "1000", "40", "50", "50", "0.92", "1", 0, "0.664", "43.52", kBarSpan * 40 / 43.52},
    {"slot 1", "2000", "100", "25", "25", "1.15", "2", 1, "2.656", "174.08", kBarSpan * 100 / 174.08},
    {"slot 2", "1000", "100", "50", "50", "2.3", "4", 2, "2.656", "174.08", kBarSpan * 100 / 174.08},
    {"slot 3", "50", "10", "1000", "1000", "4.6", "8", 3, "0.266", "17.41", kBarSpan * 10 / 17.41},
    {"slot 3 from a fraction", "100", "17.5", "500", "500", "4.02", "8", 3, "0.531", "34.82"},
    {"slot 4", "200", "100", "250", "250", "11.49", "16", 4, "2.125", "139.26", kBarSpan * 100 / 139.26},
    {"slot 5", "100", "100", "500", "500", "22.98", "32", 5, "2.125", "139.26", kBarSpan * 100 / 139.26},
    {"slot 6", "300", "500", "166.67", "166.67", "38.3", "64", 6, "12.75", "835.57", kBarSpan * 500 / 835.57},
    {"2.0037 rounds to 2: the row is inclusive", "100", "8.72", "500", "500", "2", "2", 1, "0.133", "8.7"},
    {"2.01 takes the next row", "100", "8.73", "500", "500", "2.01", "4", 2, "0.266", "17.41"},
    {"exactly 64 stays in the M=64 row", "100", "278.53", "500", "500", "64", "64", 6, "4.25", "278.53"},
    {"64.01 takes M=128", "100", "278.55", "500", "500", "64.01", "128", 7, "8.5", "557.06"},
    {"slot 7: exactly 5.5 h", "100", "550", "500", "500", "126.38", "128", 7, "8.5", "557.06",
     kBarSpan * 550 / 557.06},
    {"slot 8: just past 5.5 h", "100", "550.01", "500", "506.41", "126.38", "128", 8, "8.392", "550", kBarSpan},
    {"a negative current", "-100", "1000", "-500", "-500", "-229.78", "1", 0, "-0.066", "-4.35"},
    {"capacity reading 0 is no failure", "100", "0.0", "500", "500", "0", "1", 0, "0.066", "4.35", 0.0},
    {"units typed after the numbers", "100mA", "1000mAh", "500", "278.53", "229.78", "128", 8, "15.259", "999.99",
     kBarSpan},
    {"a capacity of no number reads as 0", "100", "abc", "500", "500", "0", "1", 0, "0.066", "4.35"},
    {"a leading blank and an exponent", " 100", "1e3", "500", "278.53", "229.78", "128", 8, "15.259", "999.99"},
    {"a small current", "16", "64", "3125", "3125", "91.91", "128", 7, "1.36", "89.13"},
    {"0.005 mOhm rounds up to the smallest resistor", "1e7", "1", "0.01", "0.01", "0", "1", 0, "3320.313",
     "217600"},
});

}  // namespace kvg::chart
