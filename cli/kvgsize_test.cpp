/*
 * Runs the program in-process with given arguments and input, and compares its output, its
 * messages and its exit code with expected text. Small golden records fix the exact form of text
 * and JSON; other tests take their expectations from the chart's rows, from a second run, or from
 * the manual that the program prints. Two helper inputs watch how a batch reads: one notes what
 * was written before each further read, the other counts the bytes asked for. The locale test
 * changes the global locale of the process and puts it back before it checks its results.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include <clocale>
#include <cmath>
#include <locale>
#include <map>
#include <nlohmann/json.hpp>
#include <regex>
#include <streambuf>
#include <system_error>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "chart_rows.h"
#include "form/captions.h"
#include "cli/kvgsize.h"
#include "cli/line_reader.h"
#include "cli/test_support.h"
#include "sizing/number_text.h"

namespace kvg::cli::test {
namespace {

// The golden outputs of kvgsize: the whole record of each mode, as text and
// as JSON. A new figure adds its line here; every other test reads the
// figures from the chart's rows or holds a run to these.
const std::string kIdeal100By1000 =
    "Resistor From Current (mOhm): 500\n"
    "Sense Resistor (mOhm): 278.53\n"
    "Resistor Recomputed From Capacity: yes\n"
    "Ideal Pre-Scaler M: 229.78\n"
    "Pre-Scaler M: 128\n"
    "Marker Slot: 8\n"
    "Charge LSB (uAh): 15.259\n"
    "Actual Full Scale ACR (mAh): 999.99\n"
    "Capacity Share of ACR (%): 100\n";
// Compared byte for byte, so the order of the keys counts as much as the figures. The yes of the
// text record is true here, and the prescaler comes twice, as a number and as a string.
const std::string kIdeal100By1000Json =
    R"({"CapacityShare":100,"ChargeLsb":15.259,"FullScaleAcr":999.99,"IdealPreScaler":229.78,"MarkerSlot":8,)"
    R"("PreScaler":128,"PreScalerText":"128","ResistorFromCurrent":500,"ResistorRecomputed":true,)"
    R"("SenseResistor":278.53})"
    "\n";
// 50 mV over 500 mOhm is 100 mA, and 65536 steps of 8.5 uAh are 557.056 mAh, shown with two
// decimals as 557.06.
const std::string kAdjusted500By128 =
    "Maximum Current (mA): 100\n"
    "Charge LSB (uAh): 8.5\n"
    "Actual Full Scale ACR (mAh): 557.06\n";
const std::string kTryHelp = "Try 'kvgsize --help' for more information.\n";

// Options may stand before or after the inputs, and a unit typed behind a number changes nothing
// in the output. Both spellings of each are held to the same golden text.
TEST(Kvgsize, WritesTheWholeRecordAsTextOrJson) {
  const CommandCase cases[] = {
      {{"ideal", "100", "1000"}, "", 0, kIdeal100By1000, ""},
      {{"ideal", "100mA", "1000mAh"}, "", 0, kIdeal100By1000, ""},  // leading numbers, as the window reads
      {{"--json", "ideal", "100", "1000"}, "", 0, kIdeal100By1000Json, ""},
      {{"ideal", "100", "1000", "--json"}, "", 0, kIdeal100By1000Json, ""},
      {{"adjusted", "500", "128"}, "", 0, kAdjusted500By128, ""},
      {{"adjusted", "500mOhm", "128"}, "", 0, kAdjusted500By128, ""},
      {{"--json", "adjusted", "500", "128"},
       "",
       0,
       "{\"ChargeLsb\":8.5,\"FullScaleAcr\":557.06,\"MaxCurrent\":100}\n",
       ""},
      {{"--version"}, "", 0, "kvgsize 1.0.0.0\n", ""},
      {{"-v"}, "", 0, "kvgsize 1.0.0.0\n", ""},
  };
  for (const auto& c : cases) ExpectRuns(c);
}

// Every row of the chart, as text and as JSON, in the golden outputs' shape.
TEST(Kvgsize, WritesTheChartsFiguresInTheGoldensShape) {
  for (const chart::Row& r : chart::kRows) {
    const std::string current(r.current);
    const std::string capacity(r.capacity);
    // Puts nothing between the two, so each caption passed in has to bring its own colon and
    // blank, as the literal ones do.
    const auto line = [](std::string_view caption, std::string_view figure) {
      return std::string(caption).append(figure);
    };
    // Leaves out the braces and commas around the pair, so a figure can be looked for wherever it
    // stands in the object. A string figure must come with its quotes already on.
    const auto key = [](std::string_view name, std::string_view figure) {
      return "\"" + std::string(name) + "\":" + std::string(figure);
    };
    // The "--" ends the options, so a row whose current is negative is still read as an input and
    // not as a cluster of short options.
    ExpectFigures({{"ideal", "--", current, capacity},
                   0,
                   {line("Resistor From Current (mOhm): ", r.resistorFromCurrent),
                    line(caption::kSenseResistor, r.senseResistor), line(caption::kIdealPreScaler, r.idealPreScaler),
                    line(caption::kPreScaler, r.preScaler), line("Marker Slot: ", std::to_string(r.slot)),
                    line(caption::kChargeLsb, r.chargeLsb), line(caption::kFullScaleAcr, r.fullScaleAcr)},
                   ""});
    // The same row must give the same digits in JSON. The prescaler is looked for twice: bare
    // under PreScaler and in quotes under PreScalerText.
    ExpectFigures({{"--json", "ideal", "--", current, capacity},
                   0,
                   {key("ResistorFromCurrent", r.resistorFromCurrent), key("SenseResistor", r.senseResistor),
                    key("IdealPreScaler", r.idealPreScaler), key("PreScaler", r.preScaler),
                    key("PreScalerText", "\"" + std::string(r.preScaler) + "\""),
                    key("MarkerSlot", std::to_string(r.slot)), key("ChargeLsb", r.chargeLsb),
                    key("FullScaleAcr", r.fullScaleAcr)},
                   ""});
  }
}

// What the chart's rows do not hold: the share, whether the resistor was
// recomputed, and the second column's figures.
TEST(Kvgsize, WritesTheFiguresTheChartDoesNotHold) {
  // For 300 mA and 500 mAh the resistor is 50000 / 300 = 166.67 mOhm. At M = 64 the full scale is
  // then about 835.57 mAh, and 500 of that is 59.84 %, with the resistor left as it was. For 0.5
  // mOhm and M = 4 the step is 265.625 uAh, and 65536 of them are 17408 mAh.
  const FiguresCase cases[] = {
      {{"ideal", "300", "500"},
       0,
       {"Resistor Recomputed From Capacity: no", "Pre-Scaler M: 64", "Capacity Share of ACR (%): 59.84"},
       ""},
      // A capacity of 0.0 passes the guard and gives M = 1.
      {{"--json", "ideal", "100", "0.0"},
       0,
       {R"("CapacityShare":0)", R"("ChargeLsb":0.066)", R"("FullScaleAcr":4.35)", R"("IdealPreScaler":0)",
        R"("MarkerSlot":0)", R"("PreScaler":1)", R"("PreScalerText":"1")", R"("ResistorFromCurrent":500)",
        R"("ResistorRecomputed":false)", R"("SenseResistor":500)"},
       ""},
      {{"--json", "ideal", "--", "-100", "1000"},
       0,
       {R"("CapacityShare":100)", R"("ChargeLsb":-0.066)", R"("FullScaleAcr":-4.35)", R"("IdealPreScaler":-229.78)",
        R"("MarkerSlot":0)", R"("PreScaler":1)", R"("PreScalerText":"1")", R"("ResistorFromCurrent":-500)",
        R"("ResistorRecomputed":false)", R"("SenseResistor":-500)"},
       ""},
      {{"--json", "adjusted", "500", "1"},
       0,
       {R"("ChargeLsb":0.066)", R"("FullScaleAcr":4.35)", R"("MaxCurrent":100)"},
       ""},
      // Whole numbers with many zeros stay plain, as the window writes them.
      {{"--json", "adjusted", "0.5", "4"},
       0,
       {R"("ChargeLsb":265.625)", R"("FullScaleAcr":17408)", R"("MaxCurrent":100000)"},
       ""},
      {{"adjusted", "900000", "1"},
       0,
       {"Maximum Current (mA): 0.06", "Charge LSB (uAh): 0", "Actual Full Scale ACR (mAh): 0"},
       ""},
  };
  for (const auto& c : cases) ExpectFigures(c);
}

// A sizing that fails exits with 1 and not 2, prints no figures and does not point to --help: the
// command line was well formed, only its numbers give no result.
TEST(Kvgsize, ExplainsAFailedSizingAsTheWindowsWarningDoes) {
  // "0.0" is not the exact text "0" that is refused as bad usage, so it gets as far as the sizing
  // and fails there. The messages quote each input as typed, "1e999" and "abc" included, and not
  // the number it was read as.
  const CommandCase cases[] = {
      {{"ideal", "0.0", "1000"},
       "",
       1,
       "",
       "kvgsize: A maximum current of 0.0 mA reads as 0 and gives no finite sense resistor. Enter a current other "
       "than 0.\n"},
      {{"--json", "ideal", "100", "1e999"},
       "",
       1,
       "",
       "kvgsize: A battery capacity of 1e999 mAh is too large to give a prescaler with a maximum current of 100 mA. "
       "Enter a smaller capacity.\n"},
      {{"adjusted", "abc", "128"},
       "",
       1,
       "",
       "kvgsize: A sense resistor of abc mOhm reads as 0 and gives no maximum current. Enter a resistor other than "
       "0.\n"},
  };
  for (const auto& c : cases) ExpectRuns(c);
}

// The register rounds to 0 and the battery is not above 0: every figure
// exists but the share does not, and the window too shows them before it warns.
TEST(Kvgsize, WritesTheFiguresOfASizingWithoutAShare) {
  // The tail that the three messages share. The capacity in front of it is the typed text, so
  // "0.000" and "abc" must come back unchanged although both count as 0.
  const std::string noBar = " mAh is not above 0, so the capacity bar cannot be drawn.\n";
  // 50000 / 0.013 is 3846153.85 mOhm, and the full scale at M = 1 is so small that it shows as 0,
  // so there is nothing to take a share of: "-" in text, null in JSON, exit 1. With -1000 mAh
  // there is a full scale, and the share is -1000 / 4.35 = -22988.51 %. It is taken of the rounded
  // 4.35; the unrounded 4.352 would give about -22977.94.
  const FiguresCase cases[] = {
      {{"ideal", "0.013", "0.000"},
       1,
       {"Resistor From Current (mOhm): 3846153.85", "Sense Resistor (mOhm): 3846153.85",
        "Resistor Recomputed From Capacity: no", "Ideal Pre-Scaler M: 0", "Pre-Scaler M: 1", "Marker Slot: 0",
        "Charge LSB (uAh): 0", "Actual Full Scale ACR (mAh): 0", "Capacity Share of ACR (%): -"},
       "kvgsize: The full-scale ACR rounds to 0 mAh and a battery capacity of 0.000" + noBar},
      {{"--json", "ideal", "0.0747", "abc"},
       1,
       {R"("CapacityShare":null)", R"("ChargeLsb":0)", R"("FullScaleAcr":0)", R"("IdealPreScaler":0)",
        R"("MarkerSlot":0)", R"("PreScaler":1)", R"("PreScalerText":"1")", R"("ResistorFromCurrent":669344.04)",
        R"("ResistorRecomputed":false)", R"("SenseResistor":669344.04)"},
       "kvgsize: The full-scale ACR rounds to 0 mAh and a battery capacity of abc" + noBar},
      {{"ideal", "1e-300", "0.0"},
       1,
       {"Resistor From Current (mOhm): 5E+304", "Sense Resistor (mOhm): 5E+304", "Resistor Recomputed From Capacity: no",
        "Ideal Pre-Scaler M: 0", "Pre-Scaler M: 1", "Marker Slot: 0", "Charge LSB (uAh): 0",
        "Actual Full Scale ACR (mAh): 0", "Capacity Share of ACR (%): -"},
       "kvgsize: The full-scale ACR rounds to 0 mAh and a battery capacity of 0.0" + noBar},
      // A negative capacity: the window's share is not clamped, and neither is this one.
      {{"ideal", "--", "100", "-1000"},
       0,
       {"Resistor From Current (mOhm): 500", "Sense Resistor (mOhm): 500", "Resistor Recomputed From Capacity: no",
        "Ideal Pre-Scaler M: -229.78", "Pre-Scaler M: 1", "Marker Slot: 0", "Charge LSB (uAh): 0.066",
        "Actual Full Scale ACR (mAh): 4.35", "Capacity Share of ACR (%): -22988.51"},
       ""},
  };
  for (const auto& c : cases) ExpectFigures(c);
  const CommandCase batches[] = {
      // In a batch the row keeps its place and its figures; only the line's exit status fails.
      {{"--batch", "ideal"},
       "1e-300,0.0\n100,1000\n",
       1,
       Row({"ideal", "1e-300", "0.0"}) + Row100By1000(),
       "kvgsize: line 1: The full-scale ACR rounds to 0 mAh and a battery capacity of 0.0" + noBar},
  };
  for (const auto& c : batches) ExpectRuns(c);
}

// An input that hides a character is sized as it reads, with the same figures
// as the number it reads as, and a warning on standard error; exit 0.
TEST(Kvgsize, WarnsOfAHiddenCharacterAndSizesWhatItReadsAs) {
  const std::string zeroWidth = "\xe2\x80\x8b", override = "\xe2\x80\xae", mark = "\xef\xbb\xbf";
  // Stops right after "reads as ", because the value and unit that follow differ from case to
  // case. For a batch the caller puts the line number into the name.
  const auto warning = [](const std::string& named) {
    return "kvgsize: " + named + " holds a character that does not show, written here as its code, and reads as ";
  };
  // Each case pairs arguments that hide a character with plain ones that spell out the number it
  // reads as. In "1", U+200B, "000" the number ends at the hidden character, so its twin is 1 mAh
  // and not 1000. With the character behind the last digit, as in 100 and U+202E, the whole number
  // survives.
  const struct {
    std::vector<std::string> hidden, plain;
    std::string input, plainInput, err;
  } cases[] = {
      {{"ideal", "100", "1" + zeroWidth + "000"}, {"ideal", "100", "1"}, "", "",
       warning("A battery capacity of 1\\u200b000 mAh") + "1 mAh. Type it again if you meant another.\n"},
      {{"--json", "ideal", "100" + override, "1000"}, {"--json", "ideal", "100", "1000"}, "", "",
       warning("A maximum current of 100\\u202e mA") + "100 mA. Type it again if you meant another.\n"},
      {{"--json", "adjusted", "500" + override, "128"}, {"--json", "adjusted", "500", "128"}, "", "",
       warning("A sense resistor of 500\\u202e mOhm") + "500 mOhm. Type it again if you meant another.\n"},
      {{"--batch", "ideal"}, {"--batch", "ideal"}, "100,1000\n100,1" + zeroWidth + "000\n", "100,1000\n100,1\n",
       warning("line 2: A battery capacity of 1\\u200b000 mAh") + "1 mAh. Type it again if you meant another.\n"},
      {{"parts", "--stock", "250,270", "--tolerance", "1" + zeroWidth + "5", "100", "1000"},
       {"parts", "--stock", "250,270", "--tolerance", "1", "100", "1000"}, "", "",
       warning("A tolerance of 1\\u200b5 %") + "1 %. Type it again if you meant another.\n"},
      {{"--batch", "parts"}, {"--batch", "parts"}, "100,1000" + override + "\n", "100,1000\n",
       warning("line 1: A battery capacity of 1000\\u202e mAh") + "1000 mAh. Type it again if you meant another.\n"},
      // A visible tail is no hidden character.
      {{"adjusted", "500mOhm", "128"}, {"adjusted", "500", "128"}, "", "", ""},
  };
  for (const auto& c : cases) {
    // The plain run supplies the expected output, so no figures need to be listed here. It takes
    // its own input, since in a batch the hidden character sits in the lines and not in the
    // arguments.
    const Ran plain = RunInProcess(c.plain, c.plainInput);
    SCOPED_TRACE(Joined(c.hidden));
    // Without this, two runs that fail alike would agree in their output and prove nothing.
    ASSERT_EQ(plain.exitCode, 0) << plain.err;
    ExpectRan({c.hidden, c.input, 0, plain.out, c.err}, RunInProcess(c.hidden, c.input), "in-process");
  }
  // A stock value that hides one is warned of, and the library leaves it out with a note that shows its code.
  const Ran stock = RunInProcess({"parts", "--stock", "250,270" + mark, "100", "1000"});
  // The value with the mark is dropped from the stock, but the run still succeeds.
  EXPECT_EQ(stock.exitCode, 0);
  EXPECT_EQ(stock.err, warning("A stock value of 270\\ufeff mOhm") + "270 mOhm. Type it again if you meant another.\n");
  // The note about the dropped value goes to standard output with the figures. It must show the
  // escape, and the next check makes sure that the raw bytes are nowhere in that output.
  EXPECT_NE(stock.out.find("\"270\\ufeff\" is no resistance in mOhm, so it is left out."), std::string::npos) << stock.out;
  EXPECT_EQ(stock.out.find(mark), std::string::npos);
  // One that reads as 0 fails as 0.0 does, after the warning.
  ExpectRuns({{"ideal", override + "1000", "1000"}, "", 1, "",
              warning("A maximum current of \\u202e1000 mA") + "0 mA. Type it again if you meant another.\n" +
                  "kvgsize: A maximum current of \\u202e1000 mA reads as 0 and gives no finite sense resistor. Enter a "
                  "current other than 0.\n"});
}

// A maximum current that would show as 0 mA is no sizing: no row of zeros.
TEST(Kvgsize, RefusesAResistorWhoseMaximumCurrentRoundsTo0) {
  // One text for single runs and batches; a batch only puts the line number in front of it.
  const std::string why = "A sense resistor of 1e308 mOhm is too large: its maximum current rounds to 0 mA. Enter a "
                          "smaller resistor.\n";
  // 50000 / 1e308 is far below 0.01 mA and would show as 0, so it is refused with exit 1. In the
  // JSON batch the refused line becomes null, which keeps the 500 mOhm record on the second line
  // of the output.
  const CommandCase cases[] = {
      {{"--json", "adjusted", "1e308", "128"}, "", 1, "", "kvgsize: " + why},
      {{"adjusted", "1e308", "1"}, "", 1, "", "kvgsize: " + why},
      {{"--batch", "--json", "adjusted"}, "1e308,128\n500,128\n", 1,
       "null\n{\"ChargeLsb\":8.5,\"FullScaleAcr\":557.06,\"MaxCurrent\":100}\n", "kvgsize: line 1: " + why},
      // 50 mV over 10^7 mOhm is 0.005 mA, which shows as 0.01.
      {{"--json", "adjusted", "10000000", "1"}, "", 0,
       "{\"ChargeLsb\":0,\"FullScaleAcr\":0,\"MaxCurrent\":0.01}\n", ""},
  };
  for (const auto& c : cases) ExpectRuns(c);
}

// Inputs reach the terminal only escaped: no control byte, no broken UTF-8.
TEST(Kvgsize, QuotesInputsInMessagesWithControlBytesEscaped) {
  // Ends with the hint to --help because a single run prints one. The batch cases below cut that
  // hint off again by its length, since a failed line in a batch does not print it.
  const std::string mustBe = "; it must be one of 1, 2, 4, 8, 16, 32, 64, 128\n" + kTryHelp;
  // The batch input needs its length of 15 given, as it holds a NUL byte: 8 bytes for the first
  // line and 7 for the second. The literal is split after \x9b so that the digit 1 behind it is
  // not taken into the hex escape.
  const CommandCase cases[] = {
      {{"adjusted", "500", "128\r"}, "", 2, "", "kvgsize: M is \"128\\r\"" + mustBe},
      {{"adjusted", "500", "\x1b[2J\x1b]0;owned\x07"}, "", 2, "", "kvgsize: M is \"\\x1b[2J\\x1b]0;owned\\x07\"" + mustBe},
      {{"adjusted", "500", "1\xff\xfe"}, "", 2, "", "kvgsize: M is \"1\\xff\\xfe\"" + mustBe},
      {{"ideal", "\x1b[31m", "1000"},
       "",
       1,
       "",
       "kvgsize: A maximum current of \\x1b[31m mA reads as 0 and gives no finite sense resistor. Enter a current "
       "other than 0.\n"},
      {{"unknown\r"}, "", 2, "", "kvgsize: unknown mode \"unknown\\r\"; give ideal, adjusted or parts\n" + kTryHelp},
      {{"--batch", "adjusted"},
       std::string("500,\x9b" "1m\n500,8\0\n", 15),
       1,
       "\n\n",
       "kvgsize: line 1: M is \"\\x9b1m\"" + mustBe.substr(0, mustBe.size() - kTryHelp.size()) +
           "kvgsize: line 2: M is \"8\\x00\"" + mustBe.substr(0, mustBe.size() - kTryHelp.size())},
  };
  for (const auto& c : cases) ExpectRuns(c);
}

// Each refusal leaves standard output empty, so a script that reads only the figures cannot
// mistake a message for one.
TEST(Kvgsize, RefusesBadUsageWithExit2AndNoFigures) {
  // M is matched as text: "128.0" and " 8" are refused although they read as allowed numbers. Mode
  // names are matched by case, so "Ideal" is unknown. A batch with inputs on its command line is
  // refused as well, and the line waiting on its input gets no answer.
  const CommandCase cases[] = {
      {{}, "", 2, "", "kvgsize: no mode given; give ideal, adjusted or parts\n" + kTryHelp},
      {{"--json"}, "", 2, "", "kvgsize: no mode given; give ideal, adjusted or parts\n" + kTryHelp},
      {{"size", "100", "1000"}, "", 2, "", "kvgsize: unknown mode \"size\"; give ideal, adjusted or parts\n" + kTryHelp},
      {{"Ideal", "100", "1000"}, "", 2, "", "kvgsize: unknown mode \"Ideal\"; give ideal, adjusted or parts\n" + kTryHelp},
      {{"ideal"}, "", 2, "", "kvgsize: missing CURRENT: ideal needs CURRENT and CAPACITY\n" + kTryHelp},
      {{"ideal", "100"}, "", 2, "", "kvgsize: missing CAPACITY: ideal needs CURRENT and CAPACITY\n" + kTryHelp},
      {{"adjusted", "500"}, "", 2, "", "kvgsize: missing M: adjusted needs RESISTOR and M\n" + kTryHelp},
      {{"ideal", "100", "1000", "5"},
       "",
       2,
       "",
       "kvgsize: too many arguments: ideal takes only CURRENT and CAPACITY\n" + kTryHelp},
      // The window's guard: exactly "" or "0", nothing that merely reads as 0.
      {{"ideal", "0", "1000"}, "", 2, "", "kvgsize: CURRENT is 0; enter a maximum current other than 0\n" + kTryHelp},
      {{"ideal", "100", ""}, "", 2, "", "kvgsize: CAPACITY is empty; enter the battery capacity in mAh\n" + kTryHelp},
      {{"adjusted", "0", "128"}, "", 2, "", "kvgsize: RESISTOR is 0; enter a sense resistor other than 0\n" + kTryHelp},
      {{"adjusted", "500", "3"},
       "",
       2,
       "",
       "kvgsize: M is \"3\"; it must be one of 1, 2, 4, 8, 16, 32, 64, 128\n" + kTryHelp},
      {{"adjusted", "500", "128.0"},
       "",
       2,
       "",
       "kvgsize: M is \"128.0\"; it must be one of 1, 2, 4, 8, 16, 32, 64, 128\n" + kTryHelp},
      {{"adjusted", "500", " 8"},
       "",
       2,
       "",
       "kvgsize: M is \" 8\"; it must be one of 1, 2, 4, 8, 16, 32, 64, 128\n" + kTryHelp},
      {{"--csv", "ideal", "100", "1000"}, "", 2, "", "kvgsize: Unknown option 'csv'.\n" + kTryHelp},
      // Only kvgsize's own options: none that a toolkit would take for itself.
      {{"-qmljsdebugger=port:1234", "ideal", "100", "1000"},
       "",
       2,
       "",
       "kvgsize: Unknown options: q, m, l, j, s, d, e, b, u, g, g, e, r, =, p, o, r, t, :, 1, 2, 3, 4.\n" + kTryHelp},
      {{"--header", "ideal", "100", "1000"},
       "",
       2,
       "",
       "kvgsize: --header names the columns of a batch; give it with --batch\n" + kTryHelp},
      {{"ideal", "-100", "1000"},
       "",
       2,
       "",
       "kvgsize: Unknown options: 1, 0, 0.\n"
       "kvgsize: a negative input needs \"--\" before it, as in: kvgsize ideal -- -100 1000\n" +
           kTryHelp},
      {{"--batch", "ideal", "100", "1000"},
       "100,1000\n",
       2,
       "",
       "kvgsize: --batch reads CURRENT and CAPACITY from standard input; give only the mode\n" + kTryHelp},
  };
  for (const auto& c : cases) ExpectRuns(c);
}

// The command line is read as it always was, and each mistake said in the same words.
TEST(Kvgsize, ReadsItsCommandLineAsItAlwaysHas) {
  // Fixes exit 2, no output and the closing hint, so each case shows just its arguments and the
  // words between. A message of two lines has to bring the second "kvgsize: " itself.
  const auto bad = [](std::vector<std::string> arguments, std::string message) {
    return CommandCase{std::move(arguments), "", 2, "", "kvgsize: " + message + "\n" + kTryHelp};
  };
  // Several rules meet here. An option that takes a value takes the next argument whatever it
  // looks like, so "--series --json" makes "--json" the series. After "--" an option is a plain
  // input. Of a repeated option the last value counts, so E24 wins over E96. A missing or
  // unexpected value is reported ahead of an unknown option.
  const CommandCase cases[] = {
      bad({"--json=1", "ideal", "1", "1"}, "Unexpected value after '--json'."),
      bad({"-h=1"}, "Unexpected value after '-h'."),
      bad({"-x=h"}, "Unexpected value after '-x'."),  // said over the unknown "x" and "="
      bad({"-hx"}, "Unknown option 'x'."),
      bad({"--=x"}, "Unknown option ''."),
      bad({"--series"}, "Missing value after '--series'."),
      bad({"--foo", "--series"}, "Missing value after '--series'."),
      bad({"parts", "100", "1000", "--series"}, "Missing value after '--series'."),
      bad({"--batch=1", "--json=3", "ideal"}, "Unexpected value after '--json'."),  // the last one said
      bad({"-"}, "unknown mode \"-\"; give ideal, adjusted or parts"),
      bad({"parts", "--series", "--json", "100", "1000"}, "--series is \"--json\"; give E24, E48, E96 or E192"),
      bad({"ideal", "1", "1", "--", "--json"}, "too many arguments: ideal takes only CURRENT and CAPACITY"),
      bad({"--csv", "--", "-100", "1000"},
          "Unknown option 'csv'.\nkvgsize: a negative input needs \"--\" before it, as in: kvgsize ideal -- -100 1000"),
      {{"--v"}, "", 0, "kvgsize 1.0.0.0\n", ""},
      {{"-vh"}, "", 0, RunInProcess({"--help"}).out, ""},  // help comes first
      {{"parts", "--series=E96", "--series", "E24", "--json", "100", "1000"},
       "",
       0,
       RunInProcess({"parts", "--series", "E24", "--json", "100", "1000"}).out,
       ""},
  };
  for (const auto& c : cases) ExpectRuns(c);
}

// Bytes that the other tests read back as values: figures beyond 1E+15 and
// header names with marks and control bytes.
TEST(KvgsizeJson, SpellsLargeFiguresAndHeaderNamesAsItAlwaysHas) {
  // The first case shows 100 % though the full scale rounds to 0, as its battery is above 0. In
  // the second, 4250000000000000 is written out while 2.78528e+17 and 5e+16 have exponents. The
  // header case drops each byte-order mark, the doubled one at the start included, escapes control
  // bytes below 0x20, leaves 0x7f as it is and turns the invalid byte 0xff into U+FFFD.
  const CommandCase cases[] = {
      {{"--json", "ideal", "--", "1e-20", "1e-20"},
       "",
       0,
       R"({"CapacityShare":100,"ChargeLsb":0,"FullScaleAcr":0,"IdealPreScaler":22.98,"MarkerSlot":5,"PreScaler":32,)"
       R"("PreScalerText":"32","ResistorFromCurrent":5e+24,"ResistorRecomputed":false,"SenseResistor":5e+24})"
       "\n",
       ""},
      {{"--json", "adjusted", "1e-12", "128"},
       "",
       0,
       "{\"ChargeLsb\":4250000000000000,\"FullScaleAcr\":2.78528e+17,\"MaxCurrent\":5e+16}\n",
       ""},
      // Whole figures beyond 2^53: their shortest digits, then zeros, not their exact values.
      {{"--batch", "--json", "ideal"},
       "1e-15,59110.5\n1e-11,35040.75\n",
       0,
       R"({"CapacityShare":99.96,"ChargeLsb":902.335,"FullScaleAcr":59135.46,"IdealPreScaler":1358237591911764600000,)"
       R"("MarkerSlot":8,"PreScaler":128,"PreScalerText":"128","ResistorFromCurrent":5e+19,"ResistorRecomputed":true,)"
       R"("SenseResistor":4.71})"
       "\n"
       R"({"CapacityShare":100,"ChargeLsb":534.591,"FullScaleAcr":35034.97,"IdealPreScaler":80516429227941170,)"
       R"("MarkerSlot":8,"PreScaler":128,"PreScalerText":"128","ResistorFromCurrent":5000000000000000,)"
       R"("ResistorRecomputed":true,"SenseResistor":7.95})"
       "\n",
       ""},
      {{"--batch", "--header", "--json", "adjusted"},
       "\xef\xbb\xbf\xef\xbb\xbf" "a,\xef\xbb\xbf" "b\x7f\x08\x0c\x01,\xff\r\n",
       0,
       "[\"a\",\"b\x7f\\b\\f\\u0001\",\"\xef\xbf\xbd\"]\n",
       ""},
  };
  for (const auto& c : cases) ExpectRuns(c);
}

// A batch is sized in blocks by several threads: across block and thread
// edges every line must still answer in its place, under its own number.
TEST(KvgsizeBatch, LongBatchesKeepTheirOrderAcrossBlocks) {
  // Good lines come in two kinds, with a comma and with a tab, and they give different records.
  // Were two neighbours swapped, the output would differ, which equal lines would hide.
  const std::string good = "100,1000";
  const std::string bad = "0.0,1000";
  // The failing lines sit at the very start, around 16384, just past 32768 and at the very end,
  // where an error in counting from one block to the next would show as a wrong line number.
  const std::vector<std::size_t> failing = {1, 2, 16383, 16384, 16385, 16386, 32769, 40000};
  std::string input;
  for (std::size_t n = 1; n <= 40000; ++n) {
    const bool fails = std::find(failing.begin(), failing.end(), n) != failing.end();
    // Odd lines get the first kind and even lines the second, unless the line is to fail. The same
    // rule of n % 2 picks the expected record further down, so the two must change together.
    input += (fails ? bad : n % 2 ? good : "2000\t100") + "\n";
  }
  // One failed line is enough for exit 1, whatever the other lines gave.
  const Ran batch = RunInProcess({"--batch", "--json", "ideal"}, input);
  EXPECT_EQ(batch.exitCode, 1);

  // Taken from single runs, so the batch is held to what the same inputs give on their own.
  const std::string good1 = RunInProcess({"--json", "ideal", "100", "1000"}).out;
  const std::string good2 = RunInProcess({"--json", "ideal", "2000", "100"}).out;
  std::string expectedOut;
  std::string expectedErr;
  for (std::size_t n = 1; n <= 40000; ++n) {
    // A failed line adds to both streams: null holds its place in the output, and its message must
    // come in order of line number, whichever thread met it first.
    if (std::find(failing.begin(), failing.end(), n) != failing.end()) {
      expectedOut += "null\n";
      expectedErr += "kvgsize: line " + std::to_string(n) +
                     ": A maximum current of 0.0 mA reads as 0 and gives no finite sense resistor. Enter a "
                     "current other than 0.\n";
    } else {
      expectedOut += n % 2 ? good1 : good2;
    }
  }
  // Compares inside EXPECT_TRUE, since EXPECT_EQ would print two texts of 40000 lines on failure.
  // The sizes tell at least whether something was lost or added.
  EXPECT_TRUE(batch.out == expectedOut) << "the outputs differ; sizes " << batch.out.size() << " and "
                                        << expectedOut.size();
  EXPECT_EQ(batch.err, expectedErr);
  // Under Wine the real program gets the same input too, so its own reading and writing of the
  // standard streams is held to the same order.
  if (UnderWine()) {
    const Ran exe = RunBinary({"--batch", "--json", "ideal"}, input);
    EXPECT_EQ(exe.exitCode, 1);
    EXPECT_TRUE(exe.out == expectedOut) << "kvgsize.exe's output differs; sizes " << exe.out.size() << " and "
                                        << expectedOut.size();
    EXPECT_EQ(exe.err, expectedErr);
  }
}

TEST(KvgsizeBatch, AnswersEveryLineInOrderAndReportsFailedOnesByNumber) {
  const std::string zeroCurrent =
      "A maximum current of 0.0 mA reads as 0 and gives no finite sense resistor. Enter a current other than 0.\n";
  // Each line gives exactly one line of output: a record, an empty line in text, or null in JSON.
  // Empty input has no lines and succeeds with no output, while an empty line inside the input is
  // a failed one. Five lines with four bad ones therefore give four empty lines before the only
  // record, and exit 1.
  const CommandCase cases[] = {
      {{"--batch", "ideal"}, "100,1000\n2000\t100\n", 0, Row100By1000() + Row2000By100(), ""},
      {{"--batch", "ideal"}, "", 0, "", ""},
      {{"--batch", "ideal"}, "100,1000", 0, Row100By1000(), ""},  // no newline at the end
      {{"--batch", "ideal"}, "100,1000\r\n2000,100\r\n", 0, Row100By1000() + Row2000By100(), ""},
      {{"--batch", "ideal"}, "100\t1,5\n", 0, Row({"ideal", "100", "1"}), ""},  // tab wins: "1,5" reads as 1
      {{"--batch", "ideal"},
       "100,1000\n0.0,1000\n2000,100\n",
       1,
       Row100By1000() + "\n" + Row2000By100(),
       "kvgsize: line 2: " + zeroCurrent},
      {{"--batch", "--json", "ideal"},
       "100,1000\n0.0,1000\n100,1000\n",
       1,
       Output({"--json", "ideal", "100", "1000"}) + "null\n" + Output({"--json", "ideal", "100", "1000"}),
       "kvgsize: line 2: " + zeroCurrent},
      // Lines that the command line would refuse as bad usage are failed lines here.
      {{"--batch", "ideal"},
       "0,1000\n\n100,1000,5\n100\n2000,100\n",
       1,
       "\n\n\n\n" + Row2000By100(),
       "kvgsize: line 1: CURRENT is 0; enter a maximum current other than 0\n"
       "kvgsize: line 2: expected CURRENT and CAPACITY separated by a tab or a comma\n"
       "kvgsize: line 3: expected CURRENT and CAPACITY separated by a tab or a comma\n"
       "kvgsize: line 4: expected CURRENT and CAPACITY separated by a tab or a comma\n"},
      {{"--batch", "adjusted"},
       "500,128\n500,3\n50\t1\n0.0,128\n",
       1,
       Row({"adjusted", "500", "128"}) + "\n" + Row({"adjusted", "50", "1"}) + "\n",
       "kvgsize: line 2: M is \"3\"; it must be one of 1, 2, 4, 8, 16, 32, 64, 128\n"
       "kvgsize: line 4: A sense resistor of 0.0 mOhm reads as 0 and gives no maximum current. Enter a resistor "
       "other than 0.\n"},
      {{"--json", "--batch", "adjusted"}, "500,128\n", 0, Output({"--json", "adjusted", "500", "128"}), ""},
  };
  for (const auto& c : cases) ExpectRuns(c);
}

TEST(KvgsizeBatch, ReadsWhatSpreadsheetsSave) {
  const std::string bom = "\xEF\xBB\xBF";
  const CommandCase cases[] = {
      {{"--batch", "ideal"}, bom + "100,1000\r\n2000,100\r\n", 0, Row100By1000() + Row2000By100(), ""},
      {{"--batch", "ideal"}, "100,\"1000\"\n\"2000\",\"100\"\n", 0, Row100By1000() + Row2000By100(), ""},
      {{"--batch", "ideal"}, "\"100\"\t\"1000\"\n", 0, Row100By1000(), ""},
      // "1,000" in quotes is one field; it reads as 1, as the window reads "1,000".
      {{"--batch", "ideal"}, "2000,\"1,000\"\n", 0, Row({"ideal", "2000", "1,000"}), ""},
      // Only the first line may open with the mark; elsewhere it is a hidden character, read as text.
      {{"--batch", "ideal"},
       "100,1000\n" + bom + "100,1000\n",
       1,
       Row100By1000() + "\n",
       "kvgsize: line 2: A maximum current of \\ufeff100 mA holds a character that does not show, written here as "
       "its code, and reads as 0 mA. Type it again if you meant another.\n"
       "kvgsize: line 2: A maximum current of \\ufeff100 mA reads as 0 and gives no finite sense resistor. Enter a "
       "current other than 0.\n"},
      {{"--batch", "ideal"},
       "100,\"1000\n\"100\"1,1000\n2000,100\n",
       1,
       "\n\n" + Row2000By100(),
       "kvgsize: line 1: a quoted field is not closed on its line\n"
       "kvgsize: line 2: a quoted field is followed by text before the next separator\n"},
      // A header is echoed in its place, and the line numbers still count it.
      {{"--batch", "--header", "ideal"},
       bom + "Current (mA),Capacity (mAh)\r\n100,1000\r\n0.0,1\r\n",
       1,
       "Current (mA),Capacity (mAh)\n" + Row100By1000() + "\n",
       "kvgsize: line 3: A maximum current of 0.0 mA reads as 0 and gives no finite sense resistor. Enter a current "
       "other than 0.\n"},
      {{"--batch", "--header", "--json", "adjusted"},
       "\"R, mOhm\",M\n500,128\n",
       0,
       "[\"R, mOhm\",\"M\"]\n" + Output({"--json", "adjusted", "500", "128"}),
       ""},
      {{"--batch", "--header", "ideal"}, "", 0, "", ""},
  };
  for (const auto& c : cases) ExpectRuns(c);
}

// A line too long to size is one failed line; its bytes are never all held.
TEST(KvgsizeBatch, FailsALineLongerThanAMebibyteAndGoesOn) {
  // 8 bytes of input and 1048576 blanks make 1048584 bytes, which is 8 over the limit.
  const std::string longLine = "100,1000" + std::string(1024 * 1024, ' ');
  // Taking 8 blanks away leaves exactly 1048576 bytes, the longest line that is still sized. The
  // blanks behind the number do not change the figures.
  const std::string justFits = "100,1000" + std::string(1024 * 1024 - 8, ' ');
  // The second long line is the last one and has no newline, so the end of the input must close it
  // and report it as well. The line that just fits stands between the two, which shows that
  // reading picks up again at the right place.
  ExpectRuns({{"--batch", "ideal"},
              "100,1000\n" + longLine + "\n" + justFits + "\n" + longLine,
              1,
              Row100By1000() + "\n" + Row100By1000() + "\n",
              "kvgsize: line 2: the line is longer than 1048576 bytes; it is not sized\n"
              "kvgsize: line 4: the line is longer than 1048576 bytes; it is not sized\n"});
  // Here the long line comes first, with no good line before it, and must give null like any other
  // failed line in JSON.
  ExpectRuns({{"--batch", "--json", "ideal"},
              longLine + "\n",
              1,
              "null\n",
              "kvgsize: line 1: the line is longer than 1048576 bytes; it is not sized\n"});
}

// Gives its pieces one read at a time and, before each read after the first,
// notes what the program had written: a feed that waits for each answer.
class WaitingFeed final : public Input {
 public:
  // Keeps a reference to the stream and not a copy of its text, so the stream must outlive the
  // feed.
  WaitingFeed(std::vector<std::string> pieces, const std::ostringstream& out) : pieces_(std::move(pieces)), out_(out) {}
  std::size_t Read(char* to, std::size_t size) override {
    // Skipped on the first read, when nothing can have been answered yet. The read that finds the
    // end of the input is noted too, so three pieces give three notes.
    if (next_ > 0) writtenBefore.push_back(out_.str());
    if (next_ == pieces_.size()) return 0;
    // Copies at most size bytes and then moves on to the next piece, so a piece has to fit into
    // one read; the tail of a longer one would be lost.
    const std::size_t taken = pieces_[next_].copy(to, size);
    ++next_;
    return taken;
  }
  bool Ready() override { return false; }  // every piece comes only after a pause
  // Entry i holds all that was written before piece i + 1 was asked for, counted from 0; the last
  // entry belongs to the read that returned 0.
  std::vector<std::string> writtenBefore;

 private:
  std::vector<std::string> pieces_;
  std::size_t next_ = 0;
  const std::ostringstream& out_;
};

TEST(KvgsizeBatch, AnswersEachLineBeforeWaitingForTheNext) {
  std::ostringstream out;
  std::ostringstream err;
  WaitingFeed feed({"100,1000\n", "0.0,1000\n2000,", "100\n"}, out);
  EXPECT_EQ(RunKvgsize({"kvgsize", "--batch", "ideal"}, feed, out, err), 1);
  // The half line "2000," waits for its end; the whole lines before it do not.
  const std::string& first = Row100By1000();
  EXPECT_EQ(feed.writtenBefore, (std::vector<std::string>{first, first + "\n", first + "\n" + Row2000By100()}));
  EXPECT_EQ(out.str(), first + "\n" + Row2000By100());
}

// Output that fails: the reason is reported, the run ends with 1 and stops reading.
TEST(Kvgsize, ReportsAFailedWriteAndStopsThere) {
  struct FullDevice final : std::streambuf {
    // The buffer has no room of its own, so the first character written already lands here and
    // throws, as a full disk would.
    int_type overflow(int_type) override { throw std::system_error(ENOSPC, std::generic_category()); }
  } full;
  std::ostream out(&full);
  std::ostringstream err;
  std::string lines;
  // About 900000 bytes, far more than the program should ask for before its first write fails.
  for (int i = 0; i < 100000; ++i) lines += "100,1000\n";
  struct CountingInput final : Input {
    explicit CountingInput(const std::string& text) : text(text) {}
    std::size_t Read(char* to, std::size_t size) override {
      // Adds the size asked for and not the bytes returned, so the count can only be too high. A
      // run that stays below the bound has surely read less than that.
      read += size;
      return text.Read(to, size);
    }
    // Says that more input is at hand at all times, so no pause in the feed can be what stops the
    // reading early.
    bool Ready() override { return true; }
    TextInput text;
    std::size_t read = 0;
  } in(lines);
  EXPECT_EQ(RunKvgsize({"kvgsize", "--batch", "ideal"}, in, out, err), 1);
  EXPECT_EQ(err.str(), "kvgsize: write error: No space left on device\n");
  // Half of the input, 450000 bytes, leaves room for the blocks read ahead before the failure is
  // noticed, yet a run that read on to the end would exceed it.
  EXPECT_LT(in.read, lines.size() / 2) << "reading went on after the write failed";
  for (const std::vector<std::string>& arguments :
       {std::vector<std::string>{"kvgsize", "--help"}, {"kvgsize", "ideal", "100", "1000"}}) {
    // A new stream for each run, because the first one keeps its badbit. Turning on exceptions for
    // a stream already bad throws at once with the stream's own error, and the message would no
    // longer name the full device.
    std::ostream fullAgain(&full);
    std::ostringstream errors;
    TextInput none("");
    EXPECT_EQ(RunKvgsize(arguments, none, fullAgain, errors), 1);
    EXPECT_EQ(errors.str(), "kvgsize: write error: No space left on device\n");
  }
}

// Keeps empty parts between separators but gives none after a closing one: "a\n\nb\n" split at
// newlines is "a", "" and "b". An empty text gives no parts at all, so the lines of an output are
// counted without a false last one.
std::vector<std::string> Split(const std::string& text, char separator) {
  std::vector<std::string> parts;
  std::istringstream stream(text);
  for (std::string part; std::getline(stream, part, separator);) parts.push_back(part);
  return parts;
}

// The column of the batch row that holds each number of the JSON object,
// found on the golden input, whose figures all differ.
std::map<std::string, std::size_t> ColumnOfKey(const std::string& mode) {
  // The inputs of the two golden records. A figure can be matched to its column by text alone only
  // while no two columns of these rows read the same.
  const std::vector<std::string> golden =
      mode == "ideal" ? std::vector<std::string>{"100", "1000"} : std::vector<std::string>{"500", "128"};
  const std::string json = Output({"--json", mode, golden[0], golden[1]});
  const auto columns = Split(Row({mode, golden[0], golden[1]}), '\t');
  // Takes only members whose value starts with a digit or a minus. The quoted PreScalerText, true,
  // false and null do not match, so they never get a column. The first group is the key, the
  // second the number as it is spelled, up to the next comma or brace.
  const std::regex number(R"re("(\w+)":(-?[0-9][^,}]*))re");
  std::map<std::string, std::size_t> columnOfKey;
  for (std::sregex_iterator it(json.begin(), json.end(), number), end; it != end; ++it) {
    std::vector<std::size_t> same;
    for (std::size_t i = 0; i < columns.size(); ++i) {
      std::string column = columns[i];
      // The row still ends in its newline, which would keep the last column from matching.
      if (!column.empty() && column.back() == '\n') column.pop_back();
      if (column == (*it)[2]) same.push_back(i);
    }
    // No match or two matches are reported as a failure, and the key is left out of the map, so
    // that a later comparison cannot run against a guessed column.
    EXPECT_EQ(same.size(), 1u) << (*it)[1] << " in " << json;
    if (same.size() == 1) columnOfKey[(*it)[1]] = same[0];
  }
  return columnOfKey;
}

// The figures of the plain output must come back from the JSON with the same
// text or, only from 1E+15 up, as the same double in another spelling.
void ExpectJsonMatchesRows(const std::string& mode, const std::string& input) {
  const std::map<std::string, std::size_t> columnOfKey = ColumnOfKey(mode);
  // The ideal record has eight members with a number and the adjusted one three. Without this
  // floor, a pattern that stopped matching would leave an empty map, and there would be little
  // left to compare.
  ASSERT_GE(columnOfKey.size(), mode == "ideal" ? 8u : 3u);  // every figure of the record at least
  const Ran rows = RunInProcess({"--batch", mode}, input);
  const Ran json = RunInProcess({"--batch", "--json", mode}, input);
  // Each input line has to be sized: a failed one would be an empty row beside a null, with no
  // figures to compare.
  ASSERT_EQ(rows.exitCode, 0) << rows.err;
  ASSERT_EQ(json.exitCode, 0) << json.err;
  const auto rowLines = Split(rows.out, '\n');
  const auto jsonLines = Split(json.out, '\n');
  ASSERT_EQ(rowLines.size(), jsonLines.size());
  const std::regex number(R"re("(\w+)":(-?[0-9][^,}]*))re");
  int respelled = 0;
  for (std::size_t line = 0; line < rowLines.size(); ++line) {
    SCOPED_TRACE(jsonLines[line]);
    const auto columns = Split(rowLines[line], '\t');
    const nlohmann::json object = nlohmann::json::parse(jsonLines[line]);
    std::size_t compared = 0;
    for (std::sregex_iterator it(jsonLines[line].begin(), jsonLines[line].end(), number), end; it != end; ++it) {
      const std::string key = (*it)[1];
      const std::string token = (*it)[2];
      ASSERT_EQ(columnOfKey.count(key), 1u) << key;
      // The row's text is the reference, and the double parsed from the JSON must equal the one
      // read from it exactly, with no tolerance.
      const std::string& shown = columns.at(columnOfKey.at(key));
      const double value = object.at(key).get<double>();
      EXPECT_EQ(value, ReadNumber(shown)) << key;
      // Below 1E+15 the two spellings must be the same characters. From there on they may differ,
      // as 5E+304 in a row and 5e+304 in JSON do, and each such figure is counted.
      if (token != shown) {
        EXPECT_GE(std::abs(value), 1e15) << key << ": " << token << " against " << shown;
        ++respelled;
      }
      ++compared;
    }
    // Every key learnt from the golden record must turn up on every line, so a member that is
    // missing or has become null is noticed too.
    EXPECT_EQ(compared, columnOfKey.size());
  }
  // Keeps the exception above from going untested: an input list without a huge figure would pass
  // the loop and never reach it.
  EXPECT_GT(respelled, 0) << "no figure from 1E+15 up was tried";
}

TEST(KvgsizeJson, NumbersHaveThePlainOutputsTextOrFromE15ItsValue) {
  // The sizing rows of the window's chart, and resistors far beyond any real one.
  std::string chartRows;
  for (const chart::Row& r : chart::kRows) chartRows += std::string(r.current) + "," + std::string(r.capacity) + "\n";
  // 50000 / 1e-11 is 5e15 and 50000 / 1e-300 is 5e304, so these two added rows bring the large
  // figures that the check on respelled numbers needs.
  ExpectJsonMatchesRows("ideal", chartRows + "1e-11,1e-11\n1e-300,1e-300\n");
  // Here 1e-12 mOhm does the same: its maximum current is 5e16 mA. The negative resistor lets the
  // sign go through the comparison as well.
  ExpectJsonMatchesRows("adjusted",
                        "500,128\n500,1\n50,1\n278.53,128\n278.528,128\n278.53,64\n250,32\n33,8\n10,128\n0.5,4\n"
                        "-50,128\n900000,1\n0.05,1\n1e-12,128\n");
  // The row's order is the plain output's, as the golden output fixes it.
  const std::map<std::string, std::size_t> expected = {
      {"ResistorFromCurrent", 0}, {"SenseResistor", 1}, {"IdealPreScaler", 3}, {"PreScaler", 4},
      {"MarkerSlot", 5},          {"ChargeLsb", 6},     {"FullScaleAcr", 7}};
  // The map was learnt by matching texts, so it would follow any reordering of the columns without
  // complaint. These fixed positions do not. Column 2 is left out of them because it holds the yes
  // or no of the recomputed resistor, which is no number.
  const auto learnt = ColumnOfKey("ideal");
  for (const auto& [key, column] : expected) EXPECT_EQ(learnt.at(key), column) << key;
  EXPECT_EQ(learnt.at("CapacityShare"), Split(Row100By1000(), '\t').size() - 1);  // the last, after the figures
  const auto second = ColumnOfKey("adjusted");
  EXPECT_EQ(second.at("MaxCurrent"), 0u);
  EXPECT_EQ(second.at("ChargeLsb"), 1u);
  EXPECT_EQ(second.at("FullScaleAcr"), 2u);
}

// Keeps the manual honest: each "$ kvgsize ..." example prints what follows it.
TEST(KvgsizeHelp, ExamplesPrintWhatTheManualShows) {
  const Ran help = RunInProcess({"--help"});
  ASSERT_EQ(help.exitCode, 0);
  EXPECT_EQ(help.err, "");
  // A search with rfind from position 0 can match only at the start, so this asks whether the
  // manual opens with its usage line.
  EXPECT_EQ(help.out.rfind("Usage: kvgsize ", 0), 0u);
  EXPECT_EQ(RunInProcess({"-h"}).out, help.out);

  // Starts at the heading, so a prompt shown earlier in the manual is not run. If the heading were
  // gone, substr would throw and the test would fail.
  const auto lines = Split(help.out.substr(help.out.find("\nExamples:\n")), '\n');
  int examples = 0;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const std::string prompt = "  $ kvgsize ";
    if (lines[i].rfind(prompt, 0) != 0) continue;
    std::string shown;
    // The expected output runs from the prompt to the next empty line, without its indent of two
    // blanks. An example can therefore not show an output that itself has an empty line in it.
    for (std::size_t j = i + 1; j < lines.size() && !lines[j].empty(); ++j) shown += lines[j].substr(2) + "\n";
    // Splits at blanks and knows nothing of a shell: an example with quotes, a pipe or a
    // redirection would reach the program as plain arguments.
    const auto arguments = Split(lines[i].substr(prompt.size()), ' ');
    SCOPED_TRACE(lines[i]);
    ExpectRuns({arguments, "", 0, shown, ""});
    ++examples;
  }
  // If the layout of the prompts changed, the loop would find none and pass in silence; this count
  // makes it fail.
  EXPECT_GE(examples, 2);
}

// The paragraph of the manual labelled `label` ("  ideal:     ...") after the
// line `after`, its lines joined by blanks.
std::string ManualParagraph(const std::string& help, const std::string& after, const std::string& label) {
  // A missing heading or label gives an empty text and not an error, so callers notice it when
  // their lists do not match. The label is looked for only behind the heading, since the same mode
  // names head paragraphs in more than one section.
  const std::size_t section = help.find(after);
  if (section == std::string::npos) return "";
  const std::size_t start = help.find("\n  " + label + " ", section);
  if (start == std::string::npos) return "";
  std::string joined;
  for (const std::string& line : Split(help.substr(start + 1), '\n')) {
    const bool first = joined.empty();
    // 13 blanks mark a continuation line. Anything indented less, an empty line included, ends the
    // paragraph.
    if (!first && line.rfind("             ", 0) != 0) break;  // not indented: the next paragraph
    // On the first line the search starts behind the two blanks and the label, so the label is not
    // part of the text; on later lines it starts at 0 and only skips the indent.
    const std::size_t text = line.find_first_not_of(' ', first ? 2 + label.size() : 0);
    joined += (first ? "" : " ") + line.substr(text);
  }
  return joined;
}

// "A (x, y), B and C." without the notes in parentheses, as {"A", "B", "C"}.
std::vector<std::string> ListedNames(std::string list) {
  // The notes go first, as a comma inside one would otherwise split it: "A (x, y), B and C."
  // becomes "A, B and C.", then loses its full stop, and then its " and " turns into a comma.
  list = std::regex_replace(list, std::regex(R"( \([^)]*\))"), "");
  if (!list.empty() && list.back() == '.') list.pop_back();
  list = std::regex_replace(list, std::regex(" and "), ", ");
  std::vector<std::string> names;
  // Without a further comma the end of the text takes its place, and at then moves beyond the size
  // and ends the loop. An empty list gives one empty name, which no record has as a key, so a
  // missing paragraph cannot pass as an empty list.
  for (std::size_t at = 0; at <= list.size();) {
    const std::size_t comma = std::min(list.find(", ", at), list.size());
    names.push_back(list.substr(at, comma - at));
    at = comma + 2;
  }
  return names;
}

// The keys of a JSON object in the order written.
std::vector<std::string> KeysOf(const nlohmann::ordered_json& object) {
  // Relies on the ordered form of the parsed object. The usual nlohmann::json sorts its keys, and
  // a wrong order in the output would be lost before it could be checked.
  std::vector<std::string> keys;
  for (const auto& [key, value] : object.items()) keys.push_back(key);
  return keys;
}

std::vector<std::string> Sorted(std::vector<std::string> texts) {
  std::sort(texts.begin(), texts.end());
  return texts;
}

// The manual lists every key and caption the records are written with, and
// the JSON object writes exactly those keys, in key order.
TEST(KvgsizeHelp, ListsEveryKeyAndCaptionTheRecordsAreWrittenWith) {
  // The manual's paragraphs are parsed with the helpers above and set against real runs, so a
  // figure added to a record but not to the manual fails here, and so does one that only the
  // manual names.
  const std::string help = RunInProcess({"--help"}).out;
  const std::string keysLine = "With --json, one object whose keys are the record's field names:";
  const auto json = [](const std::vector<std::string>& arguments) {
    return nlohmann::ordered_json::parse(RunInProcess(arguments).out);
  };
  for (const std::string mode : {"ideal", "adjusted"}) {
    SCOPED_TRACE(mode);
    const std::vector<std::string> inputs = mode == "ideal" ? std::vector<std::string>{"100", "1000"}
                                                              : std::vector<std::string>{"500", "128"};
    std::vector<std::string> arguments{"--json", mode};
    arguments.insert(arguments.end(), inputs.begin(), inputs.end());
    const std::vector<std::string> written = KeysOf(json(arguments));
    const std::vector<std::string> listed = ListedNames(ManualParagraph(help, keysLine, mode + ":"));
    // Both sides are sorted, because the manual may list the names in an order of its own. The
    // next check is the one that holds the program to key order.
    EXPECT_EQ(Sorted(listed), Sorted(written));
    EXPECT_EQ(written, Sorted(written)) << "keys out of order";

    // Takes "--json" off the front, so the same mode and inputs now give the text record, whose
    // captions are compared next.
    arguments.erase(arguments.begin());
    std::vector<std::string> captions;
    // A caption is all that stands before the first colon and blank of its line, with its unit in
    // parentheses: "Charge LSB (uAh)".
    for (const std::string& line : Split(RunInProcess(arguments).out, '\n')) captions.push_back(line.substr(0, line.find(": ")));
    const std::string texts = ManualParagraph(help, "\nOutput:\n", mode + ":");
    std::vector<std::string> items;
    // Splits at commas only and keeps the parentheses, since here they hold units that belong to
    // the captions. ListedNames would strip them.
    for (std::size_t at = 0; at < texts.size();) {
      const std::size_t comma = std::min(texts.find(", ", at), texts.size());
      items.push_back(texts.substr(at, comma - at));
      at = comma + 2;
    }
    if (!items.empty() && !items.back().empty()) items.back().pop_back();  // the full stop
    // Stops here when the counts differ, as the loop below walks both lists with one index. It
    // compares them in place, so the manual must also keep the order of the output.
    ASSERT_EQ(items.size(), captions.size()) << texts;
    for (std::size_t i = 0; i < items.size(); ++i) {
      // The manual may say how a figure is written: "Resistor Recomputed From Capacity (yes or no)".
      EXPECT_TRUE(items[i] == captions[i] || items[i].rfind(captions[i] + " (", 0) == 0) << items[i];
    }
  }

  const nlohmann::ordered_json parts = json({"--json", "parts", "100", "1000"});
  // The paragraph for parts is cut at its semicolons: first the plain names, then the array with
  // the keys of its objects, then one nested object with its keys, then any further members. The
  // notes are removed first, so a semicolon inside one cannot add a piece.
  const std::string listed = std::regex_replace(ManualParagraph(help, keysLine, "parts:"), std::regex(R"( \([^)]*\))"), "");
  const auto pieces = Split(listed, ';');
  ASSERT_GE(pieces.size(), 3u) << listed;
  const std::string objectsWith = " an array of objects with ";
  const std::string with = " with ";
  ASSERT_NE(pieces[1].find(objectsWith), std::string::npos) << pieces[1];
  ASSERT_NE(pieces[2].find(with), std::string::npos) << pieces[2];
  // The piece opens with a blank and its name ends at the first comma, so the text from 1 up to
  // that comma is the name of the member, here and in the next line.
  const std::string candidates = pieces[1].substr(1, pieces[1].find(',') - 1);
  const std::string accuracy = pieces[2].substr(1, pieces[2].find(',') - 1);
  // The top level: the first piece's names, then the word that opens each further piece.
  std::vector<std::string> top = ListedNames(pieces[0]);
  top.push_back(candidates);
  top.push_back(accuracy);
  // Of each later piece only the first word counts as a name. It ends at a blank or, when it
  // stands alone at the end of the paragraph, at the full stop.
  for (std::size_t i = 3; i < pieces.size(); ++i) {
    const std::size_t start = pieces[i].find_first_not_of(' ');
    top.push_back(pieces[i].substr(start, pieces[i].find_first_of(" .", start) - start));
  }
  // Only the manual's side is sorted. The written keys must equal it as they stand, which checks
  // their order together with their names.
  EXPECT_EQ(Sorted(top), KeysOf(parts));
  // Reads the keys of the first candidate, so the inputs 100 and 1000 must give at least one.
  EXPECT_EQ(Sorted(ListedNames(pieces[1].substr(pieces[1].find(objectsWith) + objectsWith.size()))),
            KeysOf(parts.at(candidates).at(0)));
  EXPECT_EQ(Sorted(ListedNames(pieces[2].substr(pieces[2].find(with) + with.size()))), KeysOf(parts.at(accuracy)));
}

TEST(KvgsizeLocale, WritesTheSameFiguresUnderACommaDecimalLocale) {
  const char* comma = CommaLocale();
  if (*comma == '\0') GTEST_SKIP() << "de_DE.UTF-8 is not installed (CI generates it)";
  // The figures as they are written under the C locale.
  const std::string plain = Output({"ideal", "100", "1000"});
  // These runs come before the switch and give the reference texts. The golden checks below make
  // sure that the starting locale was not already one that alters them.
  const std::string json = Output({"--json", "ideal", "100", "1000"});
  const std::string readTo278 = Output({"adjusted", "278", "128"});
  ASSERT_EQ(plain, kIdeal100By1000);
  ASSERT_EQ(json, kIdeal100By1000Json);
  // Copied into a string, since a later setlocale call may overwrite the text that this pointer
  // refers to.
  const std::string cBefore = std::setlocale(LC_ALL, nullptr);
  // Both the C++ global locale and the C one are switched, as either could put a decimal comma
  // into a number or read one from it.
  const std::locale cppBefore = std::locale::global(std::locale(comma));
  std::setlocale(LC_ALL, comma);

  // The three runs are only collected here and checked after the locales are back, so nothing
  // between the switch and the return can leave the test early with the comma locale still set.
  const Ran text = RunInProcess({"ideal", "100", "1000"});
  const Ran batch = RunInProcess({"--batch", "--json", "ideal"}, "100,1000\n100\t1000\n");
  const Ran typedWithComma = RunInProcess({"adjusted", "278,53", "128"});  // "," ends the number here too

  std::locale::global(cppBefore);
  std::setlocale(LC_ALL, cBefore.c_str());
  EXPECT_EQ(text.out, plain);
  EXPECT_EQ(batch.out, json + json);
  // "278,53" reads as 278 even where the comma is the decimal mark, so the output is that of 278.
  // 50000 / 278 is 179.86 mA; at 278.53 it would be about 179.51.
  EXPECT_EQ(typedWithComma.out, readTo278);
  EXPECT_NE(typedWithComma.out.find("Maximum Current (mA): 179.86\nCharge LSB (uAh): 15.288\n"
                                    "Actual Full Scale ACR (mAh): 1001.9\n"),
            std::string::npos);
}

}  // namespace
}  // namespace kvg::cli::test
