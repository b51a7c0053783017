// Runs kvgsize for the tests, in-process or as the installed-to-be program,
// with the given arguments (after the program name) and standard input.
#pragma once

#include <string>
#include <utility>
#include <vector>

namespace kvg::cli::test {

struct Ran {
  int exitCode = -1;
  std::string out;
  std::string err;
};

Ran RunInProcess(const std::vector<std::string>& arguments, const std::string& input = "");

// The real binary, with `environment` set on top of this process's own.
Ran RunBinary(const std::vector<std::string>& arguments, const std::string& input = "",
              const std::vector<std::pair<std::string, std::string>>& environment = {});

// "ideal 100 1000", for a test's trace.
std::string Joined(const std::vector<std::string>& arguments);

// The comma-decimal locale of the locale tests, or "" when it is not installed.
const char* CommaLocale();

}  // namespace kvg::cli::test
