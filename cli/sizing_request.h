// One sizing as the command line or a batch line asks for it: a mode and its
// two input texts, checked like the window's boxes, then sized by the core.
//   Size(Mode::Ideal, "100", "1000"): resistor 278.53 mOhm, M 128, ... share 100 %.
//   Size(Mode::Ideal, "0", "1000"): bad input (exit 2), as the window's guard stops.
//   Size(Mode::Ideal, "0.0", "1000"): a failed sizing (exit 1) with the window's warning.
//   Size(Mode::Ideal, "0.013", "0.000"): every figure, but no share (exit 1).
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "cli/exit_code.h"
#include "form/report_fields.h"
#include "sizing/adjusted_sizing.h"
#include "sizing/ideal_sizing.h"

namespace kvg::cli {

enum class Mode { Ideal, Adjusted };

std::optional<Mode> ModeNamed(std::string_view name);

// The ideal record and the share of the register that the capacity fills, in
// percent: 100 x capacity / full-scale ACR, rounded to two decimals, 100 once
// the capacity is beyond the register. The figures can exist without the
// share, as the window draws no bar for them: then ShareTrouble says why.
struct IdealReport {
  form::report::IdealFigures figures;
  std::string ShareTrouble;
};

// Why a request gave no record, and the exit code that says so.
struct Refusal {
  ExitCode code = kBadUsage;
  std::string message;
};

using Reply = std::variant<IdealReport, AdjustedSizing, Refusal>;

// The guard's refusal of an input that is "" or "0", named as `name`
// ("CURRENT") and described as `what` in `unit`; none for any other text.
std::optional<Refusal> Guard(std::string_view text, std::string_view name, std::string_view what,
                             std::string_view unit);

// Ideal: first = CURRENT (mA), second = CAPACITY (mAh).
// Adjusted: first = RESISTOR (mOhm), second = M, exactly one of the list's texts.
// hidden, when given, takes the warnings of inputs that are not the numbers
// they look like ("1\u200b000"), which do not stop the sizing.
Reply Size(Mode mode, std::string_view first, std::string_view second, std::vector<std::string>* hidden = nullptr);

}  // namespace kvg::cli
