// kvgsize parts: the table, the row and the JSON object, and how its options
// and failures end, in-process and as the real program.
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include "cli/test_support.h"
#include "form/parts_table.h"
#include "sizing/parts_sizing.h"

namespace kvg::cli::test {
namespace {

// Ends the error text of the cases below that exit with 2. Those that exit with 1 have their
// message alone.
const std::string kTryHelp = "Try 'kvgsize --help' for more information.\n";

// kvgsize parts --series E24 --peak 180 --stock 330 100 1000
const std::string kParts100By1000E24 =
    "Ideal Sense Resistor (mOhm): 278.53\n"
    "Exact (mOhm): 278.53\n"
    "\n"
    "                                                        Full\n"
    "                                        Max  Charge    Scale                    Current  Register           Peak    Sense                     Worst\n"
    "Series  Side   Part  Resistor    M  Current     LSB      ACR  Share  Deviation   Margin    Margin  Power   Power  Voltage  Rating  Tolerance   Case  Recommended  Fits  Breaks\n"
    "                       (mOhm)          (mA)   (uAh)    (mAh)    (%)        (%)      (%)       (%)   (mW)    (mW)     (mV)     (W)        (%)    (%)\n"
    "E24     below     -       270  128   185.19  15.741  1031.59  96.94      -3.06    85.19      3.16    2.7   8.748     48.6    0.05          1  1.225          yes  yes   -\n"
    "E24     above     -       300  128   166.67  14.167   928.43    100       7.71    66.67     -7.16      3    9.72       54    0.05          1  1.225           no  no    peak margin -7.41 % (1.225 % needed), register margin -7.16 % (1.225 % needed)\n"
    "stock   above     -       330  128   151.52  12.879   844.02    100      18.48    51.52     -15.6    3.3  10.692     59.4    0.05          1  1.225           no  no    peak margin -15.82 % (1.225 % needed), register margin -15.6 % (1.225 % needed)\n"
    "No stock value at or below 278.53 mOhm.\n"
    "\n"
    "Tolerance (%): 1\n"
    "TCR (ppm/C): 50\n"
    "Drift (%): 0.225\n"
    "Worst Case (%): 1.225\n"
    "RSS (%): 1.025\n"
    "Charge Error (mAh): 12.25\n"
    "\n"
    "Recommendation: Buy E24 270 mOhm at M = 128, rated 0.05 W, with a smallest margin of 2.88 % (peak): stock 330 "
    "mOhm (peak, register) comes first but does not fit.\n";

// The pieces are joined in the middle of keys and words, so a blank added at a join changes the
// expected text. The figures of the 270 mOhm part can be checked by hand: 100 mA through it gives
// 27 mV and 2.7 mW, 270 / 278.53 is a deviation of -3.06 %, and 1031.59 mAh over 1000 mAh leaves a
// register margin of 3.16 %. A worst case of 1.225 % is the tolerance of 1 plus the drift of
// 0.225, and 12.25 mAh is that share of 1000. No peak is given, so PeakPower equals Power.
const std::string kE24Json =
    R"({"Accuracy":{"ChargeError":12.25,"Drift":0.225,"Rss":1.025,"Tcr":50,"Tolerance":1,"WorstCase":1.225},"Candidat)"
    R"(es":[{"Breaks":[],"CapacityShare":96.94,"ChargeError":12.25,"ChargeLsb":15.741,"CurrentMargin":85.19,"Deviatio)"
    R"(n":-3.06,"Drift":0.225,"Fits":true,"FullScaleAcr":1031.59,"MaxCurrent":185.19,"Part":null,"PeakPower":2.7,"Pow)"
    R"(er":2.7,"PreScaler":128,"Rating":0.05,"Recommended":true,"RegisterMargin":3.16,"Resistor":270,"Rss":1.025,"Sen)"
    R"(seVoltage":27,"Series":"E24","Side":"below","Tcr":50,"Tolerance":1,"WorstCase":1.225},{"Breaks":["register"],")"
    R"(CapacityShare":100,"ChargeError":12.25,"ChargeLsb":14.167,"CurrentMargin":66.67,"Deviation":7.71,"Drift":0.225)"
    R"(,"Fits":false,"FullScaleAcr":928.43,"MaxCurrent":166.67,"Part":null,"PeakPower":3,"Power":3,"PreScaler":128,"R)"
    R"(ating":0.05,"Recommended":false,"RegisterMargin":-7.16,"Resistor":300,"Rss":1.025,"SenseVoltage":30,"Series":")"
    R"(E24","Side":"above","Tcr":50,"Tolerance":1,"WorstCase":1.225}],"Faults":[],"IdealExact":278.53,"IdealResistor")"
    R"(:278.53,"Notes":[],"Recommendation":"Buy E24 270 mOhm at M = 128, rated 0.05 W, with a smallest margin of 3.16)"
    R"( % (register): it is the nearest value that fits."})";

// The same with a 0.5 % tolerance, 50 ppm/C and 30 C: each candidate carries that budget.
const std::string kE24HalfPercentJson =
    R"({"Accuracy":{"ChargeError":5.25,"Drift":0.025,"Rss":0.501,"Tcr":50,"Tolerance":0.5,"WorstCase":0.525},"Candida)"
    R"(tes":[{"Breaks":[],"CapacityShare":96.94,"ChargeError":5.25,"ChargeLsb":15.741,"CurrentMargin":85.19,"Deviatio)"
    R"(n":-3.06,"Drift":0.025,"Fits":true,"FullScaleAcr":1031.59,"MaxCurrent":185.19,"Part":null,"PeakPower":2.7,"Pow)"
    R"(er":2.7,"PreScaler":128,"Rating":0.05,"Recommended":true,"RegisterMargin":3.16,"Resistor":270,"Rss":0.501,"Sen)"
    R"(seVoltage":27,"Series":"E24","Side":"below","Tcr":50,"Tolerance":0.5,"WorstCase":0.525},{"Breaks":["register"])"
    R"(,"CapacityShare":100,"ChargeError":5.25,"ChargeLsb":14.167,"CurrentMargin":66.67,"Deviation":7.71,"Drift":0.02)"
    R"(5,"Fits":false,"FullScaleAcr":928.43,"MaxCurrent":166.67,"Part":null,"PeakPower":3,"Power":3,"PreScaler":128,")"
    R"(Rating":0.05,"Recommended":false,"RegisterMargin":-7.16,"Resistor":300,"Rss":0.501,"SenseVoltage":30,"Series":)"
    R"("E24","Side":"above","Tcr":50,"Tolerance":0.5,"WorstCase":0.525}],"Faults":[],"IdealExact":278.53,"IdealResist)"
    R"(or":278.53,"Notes":[],"Recommendation":"Buy E24 270 mOhm at M = 128, rated 0.05 W, with a smallest margin of 3)"
    R"(.16 % (register): it is the nearest value that fits."})";

// The ideal, every row's cells, the budget, then the recommended part's series, resistor and M.
const std::string kE24Row =
    "278.53\tE24\tbelow\t-\t270\t128\t185.19\t15.741\t1031.59\t96.94\t-3.06\t85.19\t3.16\t2.7\t2.7\t27\t0.05\t1\t50\t0.225\t1.225\t1.025\t12.25\tyes\tyes\t-"
    "\tE24\tabove\t-\t300\t128\t166.67\t14.167\t928.43\t100\t7.71\t66.67\t-7.16\t3\t3\t30\t0.05\t1\t50\t0.225\t1.225\t1.025\t12.25\tno\tno\tregister margin -7.16 % (1.225 % needed)\t1\t50\t0.225\t1.225\t1.025\t12.25\tE24\t270\t128\n";

// Runs one sizing through the three output formats. A batch row carries the TCR, drift, RSS and
// charge error of each candidate, which the text table leaves out of its rows and gives once below
// them.
TEST(KvgsizeParts, WritesTheTableTheJsonObjectAndTheBatchRow) {
  // Each case holds the arguments, standard input, exit code, standard output and standard error.
  // A batch line that fails still takes its line of output, empty as a row and null as JSON, so
  // output and input lines match by position; the other lines are answered, yet the exit code is
  // 1. The quoted "100" with a tab and "1000mAh" must give the same row as 100,1000. In the last
  // case, 50 ppm/C gives a drift of 0.025 %, which is 5 C, against 45 C for the default range:
  // both are distances from 25 C.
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
       kE24HalfPercentJson + "\n", ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(Joined(c.arguments));
    ExpectRuns(c);
  }
}

// Checks the printed table twice: against the fixed text, and against the cells obtained by sizing
// the same request directly. The second check shows that the printed figures are the shared
// table's own and not worked out again for the text.
TEST(KvgsizeParts, ThePlainTableIsTheFormTablesCells) {
  const Ran ran = RunInProcess({"parts", "--series", "E24", "--peak", "180", "--stock", "330", "100", "1000"});
  ASSERT_EQ(ran.exitCode, 0) << ran.err;
  EXPECT_EQ(ran.out, kParts100By1000E24);

  // Has to mirror the arguments above. Tolerance, TCR and temperatures are left out, so the
  // comparison relies on the request's defaults giving the same budget as those of PartsSettings.
  const PartsRequest request{.Current = "100", .Capacity = "1000", .Peak = "180", .Stock = "330", .OnlySeries = Series::E24};
  const form::parts::PartsTable table = form::parts::TabulateParts(SizeParts(request), request);
  // The E24 neighbours 270 and 300, then the stock value 330. This is an ASSERT because rows[0] to
  // rows[2] are indexed further down.
  ASSERT_EQ(table.rows.size(), 3u);
  const std::vector<std::string> lines = [&] {
    std::vector<std::string> all;
    // Takes the text up to each newline; anything after the last one would be left out.
    for (std::size_t begin = 0, end; (end = ran.out.find('\n', begin)) != std::string::npos; begin = end + 1) {
      all.push_back(ran.out.substr(begin, end - begin));
    }
    return all;
  }();
  // Two lines for the ideal resistor, an empty one and four of heading come first, so the three
  // rows are at index 7 to 9 and ten lines must exist before they are indexed.
  ASSERT_GE(lines.size(), 10u);
  for (std::size_t r = 0; r < table.rows.size(); ++r) {
    // Each row's cells of the plain columns, in the columns' order, on the row's own line.
    const std::string& line = lines[7 + r];
    // Moves past each cell once it is found, so the cells have to appear in column order and two
    // equal ones, such as "yes" and "yes", need two places on the line.
    std::size_t at = 0;
    for (std::size_t k = 0; k < table.rows[r].cells.size(); ++k) {
      const auto& cell = table.rows[r].cells[k];
      if (!form::parts::kColumns[k].plain) continue;
      SCOPED_TRACE(line + ": " + std::string(cell.key));
      at = line.find(cell.text, at);
      ASSERT_NE(at, std::string::npos);
      at += cell.text.size();
    }
    // The last plain cell must end the line, so neither further text nor trailing blanks can
    // follow it.
    EXPECT_EQ(at, line.size());
  }
  for (std::size_t i = 0; i < table.accuracy.size(); ++i) {
    const auto& column = form::parts::kAccuracyColumns[i];
    // The newline belongs to the text searched for: without it a tolerance of 1 would also be
    // found in a line that reads 1.5.
    EXPECT_NE(ran.out.find(std::string(column.caption) + " (" + std::string(column.unit) + "): " +
                           table.accuracy[i].text + "\n"),
              std::string::npos);
  }
  // The one stock value, 330, lies above the ideal 278.53, so the lower side has no stock row and
  // a note stands in for it.
  EXPECT_EQ(table.notes, std::vector<std::string>{"No stock value at or below 278.53 mOhm."});
  EXPECT_EQ(table.rows[0].cells.back().text, form::parts::kNone);
  EXPECT_EQ(table.rows[2].series, "stock");
  EXPECT_EQ(table.rows[2].side, "above");

  // Two ways to have no table. "0.0" fails in the sizing and brings its own explanation, while an
  // empty current is guarded and leaves the failure text empty, so the caller has to supply the
  // words, as Refused does through Guard.
  const PartsRequest zero{.Current = "0.0", .Capacity = "1000"};
  const auto failed = form::parts::TabulateParts(SizeParts(zero), zero);
  EXPECT_FALSE(failed.sized);
  EXPECT_TRUE(failed.rows.empty());
  EXPECT_EQ(failed.failure.rfind("A maximum current of 0.0 mA reads as 0", 0), 0u);
  const PartsRequest empty{.Current = "", .Capacity = "1000"};
  const auto guarded = form::parts::TabulateParts(SizeParts(empty), empty);
  EXPECT_FALSE(guarded.sized);
  EXPECT_EQ(guarded.failure, "");
  // A margin has to cover the worst case of 1.225 %. At a peak of 180 mA the 300 mOhm part carries
  // at most 166.67 mA, a margin of -7.41 %, so it breaks on the peak as well as on the register;
  // the 270 mOhm part keeps 2.88 % and fits.
  EXPECT_EQ(table.rows[1].cells.back().text,
            "peak margin -7.41 % (1.225 % needed), register margin -7.16 % (1.225 % needed)");
}

// Bad usage exits with 2 whether the option reader, the argument check or the sizing core finds
// it. An input that can be read but has no usable resistor exits with 1.
TEST(KvgsizeParts, BadOptionsAreBadUsageAndFailuresFail) {
  // "E12", ",", "60" and the stock file cases are refused while the options are read, and the
  // reversed range, "abc", -1 and the peak of -100 by the core. Giving both stock options is
  // refused before the file is opened, so /dev/null is not reported as holding no values. "0" and
  // "0.0" differ on purpose: the first is caught as an argument, the second fails in the sizing.
  // The "--" lets -100 be taken as CURRENT and not as an option.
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
      {{"parts", "--stock-file", "/nonexistent/stock.csv", "100", "1000"}, "", 2, "",
       "kvgsize: --stock-file \"/nonexistent/stock.csv\" cannot be opened for reading\n" + kTryHelp},
      {{"parts", "--stock", "250", "--stock-file", "/dev/null", "100", "1000"}, "", 2, "",
       "kvgsize: --stock and --stock-file are one list; give one of them\n" + kTryHelp},
      {{"parts", "--peak", "-100", "100", "1000"}, "", 2, "",
       "kvgsize: A peak current of -100 mA is not above 0. Enter a peak current above 0.\n" + kTryHelp},
      {{"ideal", "--tcr", "50", "100", "1000"}, "", 2, "", "kvgsize: --tcr is an option of parts only\n" + kTryHelp},
      {{"parts", "100"}, "", 2, "", "kvgsize: missing CAPACITY: parts needs CURRENT and CAPACITY\n" + kTryHelp},
      {{"parts", "0", "1000"}, "", 2, "", "kvgsize: CURRENT is 0; enter a maximum current other than 0\n" + kTryHelp},
      {{"parts", "100", ""}, "", 2, "", "kvgsize: CAPACITY is empty; enter the battery capacity in mAh\n" + kTryHelp},
      {{"parts", "0.0", "1000"}, "", 1, "",
       "kvgsize: A maximum current of 0.0 mA reads as 0 and gives no finite sense resistor. Enter a current other "
       "than 0.\n"},
      {{"parts", "--", "-100", "1000"}, "", 1, "",
       "kvgsize: The ideal sense resistor is -500 mOhm, which no part has. Enter a maximum current above 0.\n"},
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
  // The one successful run of the program itself in this test, compared with the same JSON text as
  // the in-process case.
  ExpectRan({{"parts", "--json", "--series", "E24", "100", "1000"}, "", 0, kE24Json + "\n", ""},
            RunBinary({"parts", "--json", "--series", "E24", "100", "1000"}), "binary");
}

// The figures that hang on the input at fault are "-" (null), the rest stand, and kvgsize fails.
TEST(KvgsizeParts, AFigureThatCannotBeGivenIsBlankedAlone) {
  // Squaring a current this large goes beyond the range of a double, so there is no peak power.
  // The power at 100 mA does not depend on the peak and stays 2.7.
  const Ran text = RunInProcess({"parts", "--series", "E24", "--peak", "1e200", "100", "1000"});
  EXPECT_EQ(text.exitCode, 1);
  EXPECT_EQ(text.err,
            "kvgsize: A peak current of 1e200 mA is too large to give the power in its resistor. Enter a smaller peak "
            "current.\n");
  // After 2.7 come the blanked peak power, sense voltage and rating, then the tolerance and worst
  // case, which stand, and last the recommendation, fit and breaks, which cannot be judged.
  EXPECT_NE(text.out.find("E24     below     -       270  128   185.19  15.741  1031.59  96.94      -3.06    85.19      "
                          "3.16    2.7      -        -       -          1  1.225            -  -     -\n"),
            std::string::npos)
      << text.out;
  // No part is known to fit, so the recommendation line is left out altogether and not written
  // with a "-".
  EXPECT_EQ(text.out.find("Recommendation"), std::string::npos);

  // One stock value is at fault and the other, 250, can be used. The fault is reported beside the
  // candidates, and the E24 rows keep their figures.
  const Ran json = RunInProcess({"parts", "--json", "--series", "E24", "--stock", "1e306,250", "100", "1000"});
  EXPECT_EQ(json.exitCode, 1);
  EXPECT_NE(json.out.find(R"("Resistor":270,"Rss":1.025,"SenseVoltage":27,"Series":"E24","Side":"below")"),
            std::string::npos);
  EXPECT_NE(json.out.find(R"("Faults":[{"Input":"stock","Message":"A stock value of 1E+306 mOhm is too large:)"),
            std::string::npos)
      << json.out;
  // The closing bracket right after the entry shows that this is the last fault in the list.
  EXPECT_NE(json.out.find(R"("Text":"1E+306"}])"), std::string::npos);
  EXPECT_NE(json.out.find(R"("Recommendation":null})"), std::string::npos);
  // The refused value may appear as the text of its fault but must not become a candidate.
  EXPECT_EQ(json.out.find("\"Resistor\":1E+306"), std::string::npos);
}

// A library saved by a spreadsheet, read whole from its file, with its own tolerances and ratings.
TEST(KvgsizeParts, TakesAPartsLibraryFromAFile) {
  const std::string path = ::testing::TempDir() + "kvgsize_stock.csv";
  {
    // Binary mode keeps each "\r\n" exactly as written, so the reader meets the same line ends on
    // every platform.
    std::ofstream file(path, std::ios::binary);
    // The literal is split after \xB1 because a hex escape takes in every hex digit that follows,
    // and the 0 of "0.5%" would become part of it. The two bytes are the plus-minus sign in UTF-8.
    // The first row takes its unit from the heading, 0.27 Ohms being 270 mOhm, and the second
    // names its own.
    file << "Mfr Part #,Resistance (Ohms),Tolerance,Power (Watts)\r\n"
            "RL-270,0.27,\xC2\xB1" "0.5%,1/8W\r\n"
            "RL-270T,270 mOhms,1%,0.001W\r\n"
            "JMP,Jumper,,\r\n"
            "RL-300,0.3,1%,0.25W\r\n";
  }
  // The stock part RL-270 and the E24 value are both 270 mOhm; the recommendation has to name the
  // stock part. Its rating of 1/8W is read as 0.125.
  const Ran ran = RunInProcess({"parts", "--json", "--series", "E24", "--stock-file", path, "100", "1000"});
  EXPECT_EQ(ran.exitCode, 0) << ran.err;
  EXPECT_NE(ran.out.find(R"("Part":"RL-270","PeakPower":2.7,"Power":2.7,"PreScaler":128,"Rating":0.125,)"
                         R"("Recommended":true,)"),
            std::string::npos)
      << ran.out;
  // RL-270T's own 0.001 W is short of twice its 2.7 mW.
  EXPECT_NE(ran.out.find(R"({"Breaks":["power"],)"), std::string::npos);
  EXPECT_NE(ran.out.find(R"("Part":"RL-270T","PeakPower":2.7,"Power":2.7,"PreScaler":128,"Rating":0.001,)"),
            std::string::npos);
  EXPECT_NE(ran.out.find(R"("Recommendation":"Buy stock part RL-270 of 270 mOhm at M = 128, rated 0.125 W,)"),
            std::string::npos)
      << ran.out;
  EXPECT_NE(ran.out.find(R"("Notes":["Stock line 4: the Resistance \"Jumper\" cannot be read, so the row )"
                         R"(\"JMP,Jumper,,\" is left out."])"),
            std::string::npos)
      << ran.out;

  // A batch line ends with the recommended part's series, resistor and M.
  const Ran batch = RunInProcess({"--batch", "parts", "--series", "E24", "--stock-file", path}, "100,1000\n");
  EXPECT_EQ(batch.exitCode, 0) << batch.err;
  // Compares just the end of the line, where the series field reads "stock" because the chosen
  // part comes from the file.
  EXPECT_EQ(batch.out.substr(batch.out.size() - std::string("\tstock\t270\t128\n").size()), "\tstock\t270\t128\n");
  // Removed only now because the batch run reads the file again. The checks above are EXPECTs, so
  // a failed one does not return early and leave the file behind.
  std::remove(path.c_str());
}

}  // namespace
}  // namespace kvg::cli::test
