#include "cli/help_text.h"

namespace kvg::cli {

const std::string_view kHelpText = R"(Usage: kvgsize [--json] ideal CURRENT CAPACITY
       kvgsize [--json] adjusted RESISTOR M
       kvgsize --batch [--header] [--json] ideal|adjusted < FILE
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

Options:
  --json         Write each sizing as one JSON object on one line.
  --batch        Read one sizing per line from standard input (see Batch).
  --header       With --batch: the first line names the columns; it is
                 written back in its place instead of being sized.
  -h, --help     Show this help and exit.
  -v, --version  Show the version and exit.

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

Output:
  One line per figure, "caption: value", numbers written in plain decimals
  ("229.78", "0.066"), in exponent form only from 1E+15 up.
  ideal:     Resistor From Current (mOhm), Sense Resistor (mOhm), Resistor
             Recomputed From Capacity (yes or no), Ideal Pre-Scaler M,
             Pre-Scaler M, Marker Slot, Charge LSB (uAh), Actual Full Scale
             ACR (mAh), Capacity Share of ACR (%).
  adjusted:  Maximum Current (mA), Charge LSB (uAh), Actual Full Scale ACR
             (mAh).
  With --json, one object whose keys are the record's field names:
  ideal:     ResistorFromCurrent, SenseResistor, ResistorRecomputed (true or
             false), IdealPreScaler, PreScalerText (the chosen M as text),
             PreScaler, MarkerSlot, ChargeLsb, FullScaleAcr, CapacityShare.
  adjusted:  MaxCurrent, ChargeLsb, FullScaleAcr.
  The keys come in alphabetical order. A JSON number has the same text as
  the plain output; from 1E+15 up it may be written another way (5e+24 for
  5E+24) that still reads back as the same number.
  Messages quote inputs with control characters and bytes that are not
  UTF-8 escaped: "128\r", "\x1b", "\xff".

Batch:
  Each line of standard input holds the two inputs of the mode, separated by
  a tab, or by a comma when the line has no tab, as a spreadsheet saves
  them: a trailing carriage return and a UTF-8 byte-order mark before the
  first line are ignored, and a field in double quotes is unquoted ("1000"
  is 1000, "" inside is one "). A quoted field must end on its line. With
  --header the first line is written back as it is (in JSON: as an array
  of its fields) and not sized. Each input line gives one output line, in
  order: the figures separated by tabs, in the order listed above (or one
  JSON object). A line that fails gives an empty output line (or null) and,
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
     empty or "0" input, or an M that is not in the list; or standard
     output is closed.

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

  $ printf '100\t1000\n' | kvgsize --batch --json ideal
  {"CapacityShare":100,"ChargeLsb":15.259,"FullScaleAcr":999.99,...}
)";

}  // namespace kvg::cli
