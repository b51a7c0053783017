// A designer's parts library, as typed into a box or saved by a spreadsheet
// or a distributor's export: either plain values or a CSV table.
//   Plain values, in mOhm, separated by commas, semicolons, blanks, tabs or
//   line breaks: "250;270\n300" is 250, 270 and 300. A value may carry its
//   unit: "270m", "270 mOhm" as one token "270mOhm", "0.27Ohm".
//   A table (RFC 4180, separated by commas, semicolons or tabs) has a header
//   row naming a Resistance or Value column; its columns are found by name,
//   case-insensitive, the rest ignored:
//     Resistance, Value                  mOhm unless a unit says otherwise
//     Tolerance                          %, "±1%"
//     TCR, Temperature Coefficient       ppm/C, "±75ppm/°C"
//     Power, Power (Watts), Rating       W, "1/4W", "0.5W, 1/2W" (the first)
//     Part, Part Number, MPN, Mfr Part #  any text
//   A unit in a header, "Resistance (Ohms)", applies to the bare numbers
//   below it; "270 mOhms", "0.27 Ohms" and "270m" are all 270 mOhm. Units
//   shift the number's decimal exponent, so "0.27 Ohms" reads exactly as 270.
// A value or row that cannot be read ("-", "Jumper", a resistance not above
// 0) is dropped alone, and named by its line (from 1) and its text.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kvg {

struct StockPart {
  double Resistance = 0;  // mOhm
  std::string Part;       // "" when the library names none
  std::optional<double> Tolerance;  // %
  std::optional<double> Tcr;        // ppm/C
  std::optional<double> Rating;     // W
  std::size_t Line = 0;
};

struct StockDrop {
  std::size_t Line = 0;
  std::string Row;              // the value, or the whole row of a table
  std::string_view Column = {};  // the table's column that could not be read; "" for a plain value
  std::string Cell;             // that cell's text
};

struct StockLibrary {
  bool Table = false;  // read as a CSV table with a header
  std::vector<StockPart> Parts;  // in the library's order
  std::vector<StockDrop> Dropped;
};

StockLibrary ReadStockLibrary(std::string_view text);

// A resistance as a cell gives it, in mOhm, with its unit or `unitShift`
// (the header's unit as a power of ten: 3 for Ohms) when it has none.
std::optional<double> ReadResistance(std::string_view cell, int unitShift = 0);

}  // namespace kvg
