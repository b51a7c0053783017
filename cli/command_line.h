// kvgsize's command line, read as kvgsize has always read it:
//   options anywhere ("ideal 100 1000 --json"), and "--" ends them;
//   "--NAME" for any of an option's names ("--help", "--h"), its value after
//   "=" or as the next argument, even one that starts with "-";
//   "-abc" as the one-letter options a, b and c, a value option's value
//   the rest of the argument ("-sE24", "-s=E24") or the next one;
//   "-" alone is positional.
// A mistake is said once, as "Unknown option 'csv'.", "Unknown options: 1,
// 0, 0.", "Missing value after '--series'." or "Unexpected value after
// '--json'."; a value missing or unexpected is said over unknown options.
//   Parse({"--json", "ideal", "100", "1000"}, options): json set, positional
//   {"ideal", "100", "1000"}; Parse({"-hx"}, options): "Unknown option 'x'.".
#pragma once

#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace kvg::cli {

struct OptionSpec {
  std::string_view names[2];  // "h", "help"; "" for none
  bool takesValue = false;
};

struct ParsedCommandLine {
  std::vector<bool> set;            // by option, in the order given
  std::vector<std::string> values;  // the last value of each option given one
  std::vector<std::string> positional;
  std::string error;                // empty when the command line could be read
};

// The arguments after the program's name.
ParsedCommandLine ParseCommandLine(std::span<const std::string> arguments, std::span<const OptionSpec> options);

}  // namespace kvg::cli
