/*
 * Turns one reply into a record on `out` or a message on `err`, and into an exit code that tells
 * the caller how it went; Say escapes all it is given, while WarnOfHidden escapes only `where`.
 */
#include "cli/answer.h"

#include <ostream>
#include <variant>

#include "cli/exit_code.h"
#include "sizing/shown_text.h"

namespace kvg::cli {

void Say(std::ostream& err, std::string_view where, std::string_view message) {
  err << "kvgsize: " << Escaped(where) << Escaped(message) << '\n';
}

void WarnOfHidden(std::ostream& err, std::string_view where, const std::vector<std::string>& hidden) {
  for (const std::string& warning : hidden) err << "kvgsize: " << Escaped(where) << warning << '\n';
}

int Answer(const Reply& reply, RecordWriter& writer, std::ostream& out, std::ostream& err, std::string_view where) {
  if (const auto* refusal = std::get_if<Refusal>(&reply)) {
    Say(err, where, refusal->message);
    return refusal->code;
  }
  if (const auto* ideal = std::get_if<IdealReport>(&reply)) {
    writer.Write(*ideal, out);
    // The window too shows every figure before it warns that the bar cannot be drawn.
    if (!ideal->figures.capacityShare) {
      Say(err, where, ideal->ShareTrouble);
      // The record is already out, so this failure, unlike a refusal, leaves a line on `out`; a
      // caller that fills gaps with a placeholder must tell the two apart.
      return kFailure;
    }
  } else {
    writer.Write(std::get<AdjustedSizing>(reply), out);
  }
  return kSuccess;
}

InputNames NamesOf(Mode mode) {
  return mode == Mode::Ideal ? InputNames{"CURRENT", "CAPACITY"} : InputNames{"RESISTOR", "M"};
}

std::string Both(Mode mode) { return std::string(NamesOf(mode).first) + " and " + std::string(NamesOf(mode).second); }

}  // namespace kvg::cli
