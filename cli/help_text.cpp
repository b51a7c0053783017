/*
 * Builds the help text from fixed prose and from lists drawn from the field and column tables, so
 * the lists of figures and JSON keys follow those tables. Composed lays the pieces end to end:
 * kBefore, a paragraph per mode on the plain output, kBetween, a paragraph per mode on the JSON
 * keys, and kAfter. Captions, Keys, PartsCaptions and PartsKeys turn table entries into text, and
 * AppendParagraph wraps it to the width of a terminal. HelpText does all this at its first call
 * and hands out the same text from then on.
 */
#include "cli/help_text.h"

#include <algorithm>
#include <span>
#include <string>
#include <vector>

#include "form/parts_table.h"
#include "form/report_fields.h"

namespace kvg::cli {
namespace {

namespace report = form::report;
namespace table = form::parts;

constexpr std::string_view kBefore = R"(Usage: kvgsize [--json] ideal CURRENT CAPACITY
       kvgsize [--json] adjusted RESISTOR M
       kvgsize [--json] parts [PARTS OPTIONS] CURRENT CAPACITY
       kvgsize --batch [--header] [--json] ideal|adjusted < FILE
       kvgsize --batch [--header] [--json] parts [PARTS OPTIONS] < FILE
       kvgsize --help | --version

Sizes the sense resistor and prescaler of a KVG3310/KVG3320 coulomb-counter
gas gauge with the arithmetic of the kvgcalc window: the same input rules,
the same roundings and the same number texts, so the two always agree to the
last digit. The output never depends on the locale.

Modes:
  ideal CURRENT CAPACITY
      From the largest current the battery delivers (mA) and its capacity
      (mAh): the sense resistor (mOhm) the current gives; the sense resistor
      to fit, which beyond 5.5 hours of capacity at that current is
      recomputed from the capacity; the ideal prescaler M; the chosen M; the
      marker slot of the selection chart (0 to 6 for M = 1 to 64, 7 and 8 for
      M = 128 within and beyond 5.5 hours); the charge LSB (uAh); the
      full-scale ACR (mAh); and the share of the register the capacity fills,
      in percent: 100 x CAPACITY / ACR rounded to two decimals, 100 when the
      capacity is beyond the register. As in the window, the share is not
      clamped: a negative CAPACITY gives a share below 0 (-22988.51 for
      ideal -- 100 -1000). When the ACR rounds to 0 and the CAPACITY is not
      above 0 there is no share: it is written as "-" (null in JSON), the
      reason goes to standard error and the exit status is 1.
  adjusted RESISTOR M
      From a chosen sense resistor (mOhm) and prescaler M: the maximum
      current (mA), the charge LSB (uAh) and the full-scale ACR (mAh).
  parts CURRENT CAPACITY
      The real resistors for the ideal sizing, and the one to buy: from
      each of the E24, E48, E96 and E192 series (every decade: 274, 2.74
      and 2740 are all E96) and from a --stock list or --stock-file
      library, the largest value at or below the exact (unrounded) ideal
      sense resistor and the smallest above it; every library row of that
      value is a candidate with its own part, tolerance, TCR and rating.
      Each gets its accuracy budget (below) from its own tolerance and TCR,
      whose Worst Case W it keeps as margin: it is sized as adjusted sizes
      it, with the smallest M whose full-scale ACR holds CAPACITY x (1 +
      W/100) (128 when none does), and gets: its share of the register (%,
      as in ideal), its deviation ((R - exact) / exact x 100, %), its
      current and register margins ((Max Current / CURRENT - 1) x 100 and
      (ACR / CAPACITY - 1) x 100, %), the power it takes at CURRENT and at
      the peak current (I^2 x R / 10^6, mW), the sense voltage at the peak
      (peak x R / 1000, mV; the gauge saturates at 50 mV), a library part's
      own rating or else the smallest of 0.05, 0.0625, 0.1, 0.125, 0.25,
      0.5, 1, 2, 3 and 5 W that is at least twice that power and the peak
      power ("-", null in JSON, when none is), and what it breaks, each
      with the margin it has and needs: "current" unless its maximum
      current is at least CURRENT x (1 + W/100), "peak" the same for a
      peak above CURRENT, "register" unless its ACR is at least CAPACITY x
      (1 + W/100), "power" unless a library part's own rating is at least
      twice its power and its peak power. One fitting candidate is
      recommended: the library's first, then E24, E48, E96, E192; within
      them the nearest, then the lower. A side with no value has no row,
      and a note says so, as it does for a library value or row that
      cannot be read and is left out.
      Then the accuracy budget: Drift = TCR x the larger of |MIN - 25| and
      |MAX - 25| x 10^-4 (%), Worst Case = tolerance + Drift, RSS =
      sqrt(tolerance^2 + Drift^2) (%, three decimals) and Charge Error =
      CAPACITY x Worst Case / 100 (mAh, two decimals). It is the sense
      resistor's share of the charge error, not the gauge's own error.
      When the ideal sizing fails, parts fails with its explanation; a peak
      too large to give a power, or a library value too large, leaves "-"
      where its figures would be, and fails.

Options:
  --json         Write each sizing as one JSON object on one line.
  --batch        Read one sizing per line from standard input (see Batch).
  --header       With --batch: the first line names the columns; it is
                 written back in its place instead of being sized.
  -h, --help     Show this help and exit.
  -v, --version  Show the version and exit.

Parts options (parts only):
  --series E24|E48|E96|E192  Only this series (default: all four).
  --stock LIST       Resistors in stock, mOhm, separated by commas,
                     semicolons, blanks or line breaks: --stock 250,270,300;
                     or a CSV table with a Resistance (or Value) column and
                     Tolerance, TCR, Power and Part columns if it has them.
  --stock-file FILE  The same list or table read from FILE, of any size.
  --peak MA          The peak current (default: CURRENT).
  --tolerance PCT    The resistor's tolerance in % (default 1).
  --tcr PPM          Its temperature coefficient in ppm/C (default 50).
  --temperature MIN:MAX  The temperature range in C (default -20:60),
                     taken from 25 C: --temperature=-40:85.
  Each value is read by its leading number, as the inputs are, but must
  have one: "--tcr 50ppm" is 50, "--tcr abc" is bad usage, and so are a
  tolerance or TCR below 0, a MIN above MAX and a stock value not above 0.

Inputs:
  Every input is read as the window reads its boxes: by its leading number,
  with "." as the only decimal point; the rest of the text is ignored.
  "12.5mA" is 12.5, "1e3" is 1000, "1,5" is 1 and "abc" is 0.
  CURRENT, CAPACITY and RESISTOR may not be empty or exactly "0": that is
  bad usage. Any other text is sized as it reads: a CURRENT or RESISTOR
  that reads as 0, such as "0.0", or a figure beyond the range of a double
  makes the sizing fail; a CAPACITY of "0.0" gives M = 1.
  M must be exactly one of 1, 2, 4, 8, 16, 32, 64, 128.
  A negative input needs "--" before it: kvgsize ideal -- -100 1000.
  An input that holds a character that does not show or turns the text
  around (a zero-width space, a direction mark: the Unicode format
  characters) is sized as it reads all the same, and a warning on standard
  error quotes it with the character as its code and says what it reads as:
  "1\u200b000" reads as 1. The exit status stays 0.
  adjusted fails when a RESISTOR's maximum current rounds to 0 mA ("1e308").

Output:
  One line per figure, "caption: value", numbers written in plain decimals
  ("229.78", "0.066"), in exponent form only from 1E+15 up.
)";

// Must end its own line, as kBefore does, since a paragraph follows it directly.
constexpr std::string_view kBetween = R"(  With --json, one object whose keys are the record's field names:
)";

// Typed by hand as well: 1048576 bytes is kLongestLine of cli/batch.h, and the exit statuses are
// those of cli/exit_code.h. The ChargeError of 12.25 in the parts example rests on the defaults
// given in kBefore: -20:60 lies at most 45 C from 25, so Drift is 50 x 45 x 10^-4 = 0.225, Worst
// Case is 1 + 0.225 = 1.225, and 1000 x 1.225 / 100 = 12.25. The gaps in the rows of the adjusted
// example are real tabs, as in a batch row, so keep an editor from turning them into blanks.
constexpr std::string_view kAfter = R"(  The keys come in alphabetical order. A JSON number has the same text as
  the plain output; from 1E+15 up it may be written another way (5e+24 for
  5E+24) that still reads back as the same number.
  Messages quote inputs with control characters, characters that do not
  show and bytes that are not UTF-8 escaped: "128\r", "\x1b", "\u200b",
  "\xff".

Batch:
  Each line of standard input holds the two inputs of the mode, separated by
  a tab, or by a comma when the line has no tab, as a spreadsheet saves
  them: a trailing carriage return and a UTF-8 byte-order mark before the
  first line are ignored, and a field in double quotes is unquoted ("1000"
  is 1000, "" inside is one "). A quoted field must end on its line. With
  --header the first line is written back as it is (in JSON: as an array
  of its fields) and not sized. Each input line gives one output line, in
  order: the figures separated by tabs, in the order listed above (or one
  JSON object). For parts each line is CURRENT and CAPACITY, and its row
  holds the ideal resistor, every candidate's cells in order, the
  accuracy figures and the recommended part's series, resistor and M. A
  line that fails gives an empty output line (or null) and,
  on standard error, "line N: " and the reason; the lines after it are
  still sized. A line with the wrong number of fields, an empty or "0"
  input, an M that is not in the list or more than 1048576 bytes fails like
  a sizing. Lines are answered as they arrive: a script that writes a line
  and waits gets its answer at once.

Exit status:
  0  Every sizing succeeded.
  1  A sizing failed: the same explanation the window's warning gives is
     written to standard error. In a batch: at least one line failed.
     Also when standard input cannot be read ("kvgsize: error reading
     standard input: ...", after the lines before it are answered) or
     standard output cannot be written ("kvgsize: write error: ...", and
     nothing more is read).
  2  Bad usage: an unknown option or mode, a missing or extra argument, an
     empty or "0" input, an M that is not in the list, or a parts option
     that is wrong or given to another mode; or standard output is closed.

Examples:
  $ kvgsize ideal 100 1000
  Resistor From Current (mOhm): 500
  Sense Resistor (mOhm): 278.53
  Resistor Recomputed From Capacity: yes
  Ideal Pre-Scaler M: 229.78
  Pre-Scaler M: 128
  Marker Slot: 8
  Charge LSB (uAh): 15.259
  Actual Full Scale ACR (mAh): 999.99
  Capacity Share of ACR (%): 100

  $ kvgsize --json adjusted 500 128
  {"ChargeLsb":8.5,"FullScaleAcr":557.06,"MaxCurrent":100}

  $ printf '500,128\n500,3\n50\t1\n' | kvgsize --batch adjusted
  100	8.5	557.06

  1000	0.664	43.52
  and on standard error:
  kvgsize: line 2: M is "3"; it must be one of 1, 2, 4, 8, 16, 32, 64, 128

  $ printf '100,1000\n' | kvgsize --batch --json parts --series E24
  {"Accuracy":{"ChargeError":12.25,...},"Candidates":[...],...}

  $ printf '100\t1000\n' | kvgsize --batch --json ideal
  {"CapacityShare":100,"ChargeLsb":15.259,"FullScaleAcr":999.99,...}
)";

// "Sense Resistor (mOhm): " without its colon.
std::string_view Named(std::string_view caption) {
  // The result is a view into the caption's own characters, not a copy; a caption without that
  // ending comes back whole.
  return caption.ends_with(": ") ? caption.substr(0, caption.size() - 2) : caption;
}

// An empty note adds no parentheses: "M" with "" stays "M", while "M" with "x" gives "M (x)".
std::string Noted(std::string_view name, std::string_view note) {
  return note.empty() ? std::string(name) : std::string(name) + " (" + std::string(note) + ")";
}

// "a, b and c", or with ", " throughout: "a, b, c".
std::string Listed(std::span<const std::string> items, std::string_view last) {
  std::string list;
  for (std::size_t i = 0; i < items.size(); ++i) {
    // `last` stands before the final item only when there are at least two, so with " and " two
    // items give "a and b", and a single item stands alone.
    if (i > 0) list += i + 1 == items.size() ? last : std::string_view(", ");
    list += items[i];
  }
  return list;
}

// A field with an empty caption is skipped here, though Keys still lists it. Record is deduced
// from the argument, so callers must pass a std::span of const fields; a vector would not be
// converted.
template <typename Record>
std::vector<std::string> Captions(std::span<const report::Field<Record>> fields) {
  std::vector<std::string> items;
  for (const auto& field : fields) {
    if (!field.caption.empty()) items.push_back(Noted(Named(field.caption), field.textNote));
  }
  return items;
}

// Nothing is sorted here: the keys stand in the order of the field table, each with its JSON note
// if it has one.
template <typename Record>
std::vector<std::string> Keys(std::span<const report::Field<Record>> fields) {
  std::vector<std::string> items;
  for (const auto& field : fields) items.push_back(Noted(field.key, field.jsonNote));
  return items;
}

// A Column keeps its unit apart from its caption; the two are joined the way a note is, as
// "caption (unit)".
std::string WithUnit(const table::Column& column) {
  return column.unit.empty() ? std::string(column.caption) : Noted(column.caption, column.unit);
}

// Describes the whole plain output of parts, in the order ideal resistor, candidate table,
// accuracy budget, recommendation. The text brings its own full stop.
std::string PartsCaptions() {
  std::vector<std::string> columns;
  // Caption and unit come from kColumns[i] and the note from CandidateFields()[i], so both tables
  // must hold the same figure at the same place. The count is that of kColumns: with fewer
  // candidate fields, [i] would read past their end. A column added to one table needs its
  // counterpart in the other.
  for (std::size_t i = 0; i < table::kColumns.size(); ++i) {
    // A column with both a unit and a note gets two pairs of parentheses: "caption (unit) (note)".
    columns.push_back(Noted(WithUnit(table::kColumns[i]), report::CandidateFields()[i].textNote));
  }
  std::vector<std::string> budget;
  // Budget columns get only their units; unlike for the candidates, no text note is looked up.
  for (const table::Column& column : table::kAccuracyColumns) budget.push_back(WithUnit(column));
  // These captions stand inside a sentence, so Named takes off a closing ": " where there is one.
  return std::string(Named(table::kIdealResistorCaption)) + " and its " + std::string(Named(table::kIdealExactCaption)) +
         " value, then a table with a line per candidate: " + Listed(columns, ", ") + "; then " +
         Listed(budget, ", ") + ", and the " + std::string(Named(table::kRecommendationCaption)) +
         ". A batch row ends with the recommended part's series, resistor and M (\"-\" for each when none fits).";
}

// The names after each "with" are keys inside the array's objects or the object named just before,
// and a semicolon closes each such list. The three names after the faults key are typed by hand,
// so they do not follow a change to what a fault holds. The text ends with its own full stop.
std::string PartsKeys() {
  return std::string(report::kIdealResistorKey) + ", " + std::string(report::kIdealExactKey) + "; " +
         std::string(report::kCandidatesKey) + ", an array of objects with " +
         Listed(Keys(report::CandidateFields()), " and ") + "; " + std::string(report::kAccuracyKey) + ", with " +
         Listed(Keys(report::AccuracyFields()), " and ") + "; " + std::string(report::kRecommendationKey) +
         " (a sentence); " + std::string(report::kNotesKey) + "; " + std::string(report::kFaultsKey) +
         " (Input, Text, Message). A figure that cannot be given is null.";
}

// Appends "  ideal:     " and the text in lines of at most 76 characters,
// each after the first indented as far as the text starts.
void AppendParagraph(std::string& out, std::string_view label, std::string_view text) {
  // Counted in bytes with the indent included, which equals columns on the screen as long as the
  // text is ASCII.
  constexpr std::size_t kWidth = 76;
  constexpr std::size_t kIndent = 13;
  // Taken before the label is added, so label and padding count toward the width of the first line
  // just as the indent does on later ones.
  std::size_t lineStart = out.size();
  // Pads the label so that the text starts at kIndent: "ideal:" gets 13 - 2 - 6 = 5 blanks and
  // "adjusted:" gets 2. A label may have at most 11 characters; with more, the unsigned
  // subtraction would wrap to a huge count and append would throw.
  out.append("  ").append(label).append(kIndent - 2 - label.size(), ' ');
  // True while a line holds only its label or indent. The next word then goes in without a blank
  // and without a width check, so a word of more than 63 characters runs over the width on its own
  // line instead of never being placed.
  bool lineEmpty = true;
  // After the last word `blank` is text.size(), so `at` becomes one more than that and the loop
  // ends. An empty text still passes once and leaves the label alone on its line.
  for (std::size_t at = 0; at <= text.size();) {
    // A line may break at any blank, even one inside a caption or a note.
    const std::size_t blank = std::min(text.find(' ', at), text.size());
    const std::string_view word = text.substr(at, blank - at);
    // The 1 is the blank before the word: on a line of 70 characters a word of 5 still fits, 70 +
    // 1 + 5 = 76, while one of 6 starts a new line.
    if (!lineEmpty && out.size() - lineStart + 1 + word.size() > kWidth) {
      out += '\n';
      lineStart = out.size();
      out.append(kIndent, ' ');
      lineEmpty = true;
    }
    if (!lineEmpty) out += ' ';
    out += word;
    lineEmpty = false;
    at = blank + 1;
  }
  out += '\n';
}

// Both groups name the modes in the same order. A new mode needs a paragraph in each, besides its
// place in the prose.
std::string Composed() {
  std::string text(kBefore);
  // The lists for ideal and adjusted get their full stop here, as Listed adds none; the texts for
  // parts already have one.
  AppendParagraph(text, "ideal:", Listed(Captions(report::IdealFields()), ", ") + ".");
  AppendParagraph(text, "adjusted:", Listed(Captions(report::AdjustedFields()), ", ") + ".");
  AppendParagraph(text, "parts:", PartsCaptions());
  text += kBetween;
  AppendParagraph(text, "ideal:", Listed(Keys(report::IdealFields()), ", ") + ".");
  AppendParagraph(text, "adjusted:", Listed(Keys(report::AdjustedFields()), ", ") + ".");
  AppendParagraph(text, "parts:", PartsKeys());
  text += kAfter;
  return text;
}

}  // namespace

std::string_view HelpText() {
  // Built once, at the first call; C++ makes other threads that call meanwhile wait until it is
  // complete. The view returned points into this string, so it stays valid until static objects
  // are destroyed at exit.
  static const std::string text = Composed();
  return text;
}

}  // namespace kvg::cli
