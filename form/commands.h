// The window's two sizing commands, each computed once into a record that
// every edition only draws: the texts to write, in the window's order, with
// their controls, the arrow, the bar, the warning and what a screen reader
// hears of them.
//   IdealCommand("100", "1000", 720, 10680) writes SnsRLbl, SnsRtxt,
//   SnsRCalcLbl (500), PreSclrLbl, PreSclrComb, the three again (278.53),
//   PreSclrCalcLbl, ChrgLSBlbl, ACRLbl and BattCapLbl; the slot-8 arrow, a
//   bar 9960 twips wide, "Battery fills the whole register".
// A guard that matches ("" or "0") stops before anything is computed, with
// every arrow hidden; a failing formula keeps the writes before it, and the
// record says why the rest is missing.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "form/layout.h"
#include "sizing/adjusted_sizing.h"
#include "sizing/ideal_sizing.h"
#include "sizing/input.h"

namespace kvg::form {

struct Written {
  const Control* control;
  std::string text;  // a caption, a text box's text or the list's choice
};

// One part of what a screen reader hears: a caption written, by the index
// of its last write, or the bar's sentence.
struct Spoken {
  static constexpr std::size_t kBar = static_cast<std::size_t>(-1);
  std::size_t write = kBar;
};

enum class Trouble {
  None,
  Sizing,  // a formula failed: the figures after it are missing
  Share,   // every figure, but no share of the register and so no bar
};

struct CommandRecord {
  bool stopped = false;                 // a guard matched
  const Control* stoppedAt = nullptr;   // the box whose text the guard matched
  std::vector<Written> writes;          // in the order the window writes them
  int markerSlot = -1;                  // the arrow shown, -1 for none
  std::optional<float> barWidthTwips;   // set when the bar is sized
  std::optional<double> sharePercent;   // 100 x capacity / ACR as the core gives it, with the bar
  Trouble trouble = Trouble::None;
  std::string failure;                  // the warning, with a trouble
  std::vector<std::string> hidden;      // an input that is not the number it looks like, each in a sentence
  std::string chartDescription;         // which arrow stands over the chart
  std::string barValue;                 // "57.4 %", with the bar
  std::string barDescription;           // "Battery fills 57.4 % of the register", with the bar
  std::vector<Spoken> spoken;           // the captions written, once each in the order first written, then the bar
  std::string announcement;             // those of spoken the layout shows, joined as every edition says it

    // The text of one spoken part.
  const std::string& TextOf(Spoken part) const {
    return part.write == Spoken::kBar ? barDescription : writes[part.write].text;
  }

  // The figures, for editions that print them rather than draw captions.
  std::optional<IdealProgress> ideal;
  std::optional<AdjustedSizing> adjusted;
};

// What a message box says of a record: the hidden inputs first, then the
// failure, as one paragraph; "" when there is nothing to say.
std::string MessageOf(const CommandRecord& record);

// What a caller draws: every text, or only the figures, the bar's width and
// share and the failure, for a caller that prints the figures its own way
// (a batch of a million lines need not join a million announcements).
enum class Detail { Texts, FiguresOnly };

// The line ends are those of Line1, in twips: the ends of the register's span.
CommandRecord IdealCommand(Input current, Input capacity, double line1X1, double line1X2,
                           Detail detail = Detail::Texts);
// M is the list's text; the capacity is that of the first column, for the bar.
CommandRecord AdjustedCommand(Input resistor, Input preScaler, Input capacity, double line1X1, double line1X2,
                              Detail detail = Detail::Texts);

}  // namespace kvg::form
