// kvgsize parts: the table, the row and the JSON object, and how its options
// and failures end, in-process and as the real program.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cli/test_support.h"
#include "form/parts_table.h"
#include "sizing/parts_sizing.h"

namespace kvg::cli::test {
namespace {

const std::string kTryHelp = "Try 'kvgsize --help' for more information.\n";

// kvgsize parts --series E24 --peak 180 --stock 330 100 1000
const std::string kParts100By1000E24 =
    "Ideal Sense Resistor (mOhm): 278.53\n"
    "\n"
    "                                                  Full\n"
    "                                  Max  Charge    Scale                             Peak    Sense\n"
    "Series  Side   Resistor    M  Current     LSB      ACR  Share  Deviation  Power   Power  Voltage  Rating  Fits  Breaks\n"
    "                 (mOhm)          (mA)   (uAh)    (mAh)    (%)        (%)   (mW)    (mW)     (mV)     (W)\n"
    "E24     below       270  128   185.19  15.741  1031.59  96.94      -3.06    2.7   8.748     48.6    0.05  yes   -\n"
    "E24     above       300  128   166.67  14.167   928.43    100       7.71      3    9.72       54    0.05  no    register too small\n"
    "stock   above       330  128   151.52  12.879   844.02    100      18.48    3.3  10.692     59.4    0.05  no    register too small\n"
    "No stock value at or below 278.53 mOhm.\n"
    "\n"
    "Tolerance (%): 1\n"
    "TCR (ppm/C): 50\n"
    "Drift (%): 0.225\n"
    "Worst Case (%): 1.225\n"
    "RSS (%): 1.025\n"
    "Charge Error (mAh): 12.25\n";

const std::string kE24Json =
    R"({"Accuracy":{"ChargeError":12.25,"Drift":0.225,"Rss":1.025,"Tcr":50,"Tolerance":1,"WorstCase":1.225},)"
    R"("Candidates":[{"Breaks":[],"CapacityShare":96.94,"ChargeLsb":15.741,"Deviation":-3.06,"Fits":true,)"
    R"("FullScaleAcr":1031.59,"MaxCurrent":185.19,"PeakPower":2.7,"Power":2.7,"PreScaler":128,"Rating":0.05,)"
    R"("Resistor":270,"SenseVoltage":27,"Series":"E24","Side":"below"},{"Breaks":["register"],"CapacityShare":100,)"
    R"("ChargeLsb":14.167,"Deviation":7.71,"Fits":false,"FullScaleAcr":928.43,"MaxCurrent":166.67,"PeakPower":3,)"
    R"("Power":3,"PreScaler":128,"Rating":0.05,"Resistor":300,"SenseVoltage":30,"Series":"E24","Side":"above"}],)"
    R"("IdealResistor":278.53})";

const std::string kE24Row =
    "278.53\tE24\tbelow\t270\t128\t185.19\t15.741\t1031.59\t96.94\t-3.06\t2.7\t2.7\t27\t0.05\tyes\t-"
    "\tE24\tabove\t300\t128\t166.67\t14.167\t928.43\t100\t7.71\t3\t3\t30\t0.05\tno\tregister too small"
    "\t1\t50\t0.225\t1.225\t1.025\t12.25\n";

TEST(KvgsizeParts, WritesTheTableTheJsonObjectAndTheBatchRow) {
  const CommandCase cases[] = {
      {{"parts", "--json", "--series", "E24", "100", "1000"}, "", 0, kE24Json + "\n", ""},
      {{"--batch", "parts", "--series", "E24"}, "100,1000\n0.0,1000\n\"100\"\t1000mAh\n", 1,
       kE24Row + "\n" + kE24Row,
       "kvgsize: line 2: A maximum current of 0.0 mA reads as 0 and gives no finite sense resistor. Enter a "
       "current other than 0.\n"},
      {{"--batch", "--json", "parts", "--series", "E24"}, "100,1000\n1,2,3\n", 1, kE24Json + "\nnull\n",
       "kvgsize: line 2: expected CURRENT and CAPACITY separated by a tab or a comma\n"},
      {{"parts", "--series", "E24", "--temperature=30:30", "--tolerance", "0.5", "--tcr", "50ppm", "--json", "100",
        "1000"},
       "", 0,
       std::string(R"({"Accuracy":{"ChargeError":5.25,"Drift":0.025,"Rss":0.501,"Tcr":50,"Tolerance":0.5,)"
                   R"("WorstCase":0.525},)") +
           kE24Json.substr(kE24Json.find("\"Candidates\"")) + "\n",
       ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(Joined(c.arguments));
    ExpectRuns(c);
  }
}

TEST(KvgsizeParts, ThePlainTableIsTheFormTablesCells) {
  const Ran ran = RunInProcess({"parts", "--series", "E24", "--peak", "180", "--stock", "330", "100", "1000"});
  ASSERT_EQ(ran.exitCode, 0) << ran.err;
  EXPECT_EQ(ran.out, kParts100By1000E24);

  const form::parts::PartsTable table = form::parts::TabulateParts(
      SizeParts({.Current = "100", .Capacity = "1000", .Peak = "180", .Stock = "330", .OnlySeries = Series::E24}));
  ASSERT_EQ(table.rows.size(), 3u);
  const std::vector<std::string> lines = [&] {
    std::vector<std::string> all;
    for (std::size_t begin = 0, end; (end = ran.out.find('\n', begin)) != std::string::npos; begin = end + 1) {
      all.push_back(ran.out.substr(begin, end - begin));
    }
    return all;
  }();
  ASSERT_GE(lines.size(), 10u);
  for (std::size_t r = 0; r < table.rows.size(); ++r) {
    // Each row's cells, in the columns' order, on the row's own line.
    const std::string& line = lines[6 + r];
    std::size_t at = 0;
    for (const auto& cell : table.rows[r].cells) {
      SCOPED_TRACE(line + ": " + std::string(cell.key));
      at = line.find(cell.text, at);
      ASSERT_NE(at, std::string::npos);
      at += cell.text.size();
    }
    EXPECT_EQ(at, line.size());
  }
  for (std::size_t i = 0; i < table.accuracy.size(); ++i) {
    const auto& column = form::parts::kAccuracyColumns[i];
    EXPECT_NE(ran.out.find(std::string(column.caption) + " (" + std::string(column.unit) + "): " +
                           table.accuracy[i].text + "\n"),
              std::string::npos);
  }
  EXPECT_EQ(table.notes, std::vector<std::string>{"No stock value at or below 278.53 mOhm."});
  EXPECT_EQ(table.rows[0].cells.back().text, form::parts::kNone);
  EXPECT_EQ(table.rows[2].series, "stock");
  EXPECT_EQ(table.rows[2].side, "above");

  const auto failed = form::parts::TabulateParts(SizeParts({.Current = "0.0", .Capacity = "1000"}));
  EXPECT_FALSE(failed.sized);
  EXPECT_TRUE(failed.rows.empty());
  EXPECT_EQ(failed.failure.rfind("A maximum current of 0.0 mA reads as 0", 0), 0u);
  const auto guarded = form::parts::TabulateParts(SizeParts({.Current = "", .Capacity = "1000"}));
  EXPECT_FALSE(guarded.sized);
  EXPECT_EQ(guarded.failure, "");
  EXPECT_EQ(table.rows[1].cells.back().text, form::parts::kBreaksRegister);
}

TEST(KvgsizeParts, BadOptionsAreBadUsageAndFailuresFail) {
  const CommandCase cases[] = {
      {{"parts", "--series", "E12", "100", "1000"}, "", 2, "",
       "kvgsize: --series is \"E12\"; give E24, E48, E96 or E192\n" + kTryHelp},
      {{"parts", "--stock", ",", "100", "1000"}, "", 2, "",
       "kvgsize: --stock needs its values in mOhm separated by commas, as in --stock 250,270,300\n" + kTryHelp},
      {{"parts", "--temperature", "60", "100", "1000"}, "", 2, "",
       "kvgsize: --temperature is \"60\"; give MIN:MAX in C, as in -20:60\n" + kTryHelp},
      {{"parts", "--temperature", "60:-20", "100", "1000"}, "", 2, "",
       "kvgsize: The lowest temperature, 60 C, is above the highest, -20 C. Enter the range from its lowest to its "
       "highest.\n" + kTryHelp},
      {{"parts", "--tcr", "abc", "100", "1000"}, "", 2, "",
       "kvgsize: A temperature coefficient of \"abc\" ppm/C is not a number. Enter a number.\n" + kTryHelp},
      {{"parts", "--tolerance", "-1", "100", "1000"}, "", 2, "",
       "kvgsize: A tolerance of -1 % is below 0. Enter 0 or more.\n" + kTryHelp},
      {{"parts", "--stock", "250,-1", "100", "1000"}, "", 2, "",
       "kvgsize: A stock value of \"-1\" mOhm is no resistor. Enter values above 0.\n" + kTryHelp},
      {{"ideal", "--tcr", "50", "100", "1000"}, "", 2, "", "kvgsize: --tcr is an option of parts only\n" + kTryHelp},
      {{"parts", "100"}, "", 2, "", "kvgsize: missing CAPACITY: parts needs CURRENT and CAPACITY\n" + kTryHelp},
      {{"parts", "0", "1000"}, "", 2, "", "kvgsize: CURRENT is 0; enter a maximum current other than 0\n" + kTryHelp},
      {{"parts", "100", ""}, "", 2, "", "kvgsize: CAPACITY is empty; enter the battery capacity in mAh\n" + kTryHelp},
      {{"parts", "0.0", "1000"}, "", 1, "",
       "kvgsize: A maximum current of 0.0 mA reads as 0 and gives no finite sense resistor. Enter a current other "
       "than 0.\n"},
      {{"parts", "--", "-100", "1000"}, "", 1, "",
       "kvgsize: The ideal sense resistor is -500 mOhm, which no part has. Enter a maximum current above 0.\n"},
      {{"parts", "--peak", "1e200", "100", "1000"}, "", 1, "",
       "kvgsize: A peak current of 1e200 mA is too large to give the power in its resistor. Enter a smaller peak "
       "current.\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(Joined(c.arguments));
    ExpectRuns(c);
  }
  // The real program ends with the same codes.
  for (const std::size_t i : {std::size_t{0}, std::size_t{11}}) {
    const auto& c = cases[i];
    ExpectRan(c, RunBinary(c.arguments, c.input), "binary");
  }
  ExpectRan({{"parts", "--json", "--series", "E24", "100", "1000"}, "", 0, kE24Json + "\n", ""},
            RunBinary({"parts", "--json", "--series", "E24", "100", "1000"}), "binary");
}

}  // namespace
}  // namespace kvg::cli::test
