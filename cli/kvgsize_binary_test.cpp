// The real program: main() wires the arguments, the standard streams and the
// exit code, and Qt's start-up (which adopts the user's locale) changes nothing.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "cli/test_support.h"

namespace kvg::cli::test {
namespace {

struct BinaryCase {
  std::vector<std::string> arguments;
  std::string input;
  int exitCode;
  std::string out;
  std::string err;
};

const std::string kIdeal100By1000 =
    "Resistor From Current (mOhm): 500\nSense Resistor (mOhm): 278.53\nResistor Recomputed From Capacity: yes\n"
    "Ideal Pre-Scaler M: 229.78\nPre-Scaler M: 128\nMarker Slot: 8\nCharge LSB (uAh): 15.259\n"
    "Actual Full Scale ACR (mAh): 999.99\nCapacity Share of ACR (%): 100\n";

const BinaryCase kCases[] = {
    {{"ideal", "100", "1000"}, "", 0, kIdeal100By1000, ""},
    {{"--json", "adjusted", "500", "128"},
     "",
     0,
     "{\"ChargeLsb\":8.5,\"FullScaleAcr\":557.06,\"MaxCurrent\":100}\n",
     ""},
    {{"--batch", "adjusted"},
     "500,128\nabc,128\n50\t1\n",
     1,
     "100\t8.5\t557.06\n\n1000\t0.664\t43.52\n",
     "kvgsize: line 2: A sense resistor of abc mOhm reads as 0 and gives no maximum current. Enter a resistor "
     "other than 0.\n"},
    {{"ideal", "0.0", "1000"},
     "",
     1,
     "",
     "kvgsize: A maximum current of 0.0 mA reads as 0 and gives no finite sense resistor. Enter a current other "
     "than 0.\n"},
    {{"adjusted", "500", "3"},
     "",
     2,
     "",
     "kvgsize: M is \"3\"; it must be one of 1, 2, 4, 8, 16, 32, 64, 128\nTry 'kvgsize --help' for more "
     "information.\n"},
    {{"--version"}, "", 0, "kvgsize 1.0.0.0\n", ""},
};

void ExpectBinaryRuns(const std::vector<std::pair<std::string, std::string>>& environment) {
  for (const auto& c : kCases) {
    SCOPED_TRACE("kvgsize " + Joined(c.arguments));
    const Ran ran = RunBinary(c.arguments, c.input, environment);
    EXPECT_EQ(ran.exitCode, c.exitCode);
    EXPECT_EQ(ran.out, c.out);
    EXPECT_EQ(ran.err, c.err);
  }
}

TEST(KvgsizeBinary, AnswersOnItsStandardStreamsWithTheExitCode) { ExpectBinaryRuns({}); }

TEST(KvgsizeBinary, AnswersTheSameUnderACommaDecimalLocale) {
  const char* comma = CommaLocale();
  if (*comma == '\0') GTEST_SKIP() << "de_DE.UTF-8 is not installed (CI generates it)";
  ExpectBinaryRuns({{"LC_ALL", comma}, {"LANG", comma}});
}

}  // namespace
}  // namespace kvg::cli::test
