/*
 * Turns a command line into an exit code. The arguments are parsed against one table of options,
 * then checked in a fixed order: parse errors, help, version, mode, the options of parts, batch,
 * and last the count of inputs. What passes goes to a batch run, to the parts answer or to a
 * single sizing, which get both output streams. The entry point wraps all this, so that a failed
 * write or exhausted memory becomes an exit code too.
 */
#include "cli/kvgsize.h"

#include <algorithm>
#include <new>
#include <ostream>
#include <span>
#include <string>
#include <string_view>
#include <system_error>

#include "cli/answer.h"
#include "cli/batch.h"
#include "cli/command_line.h"
#include "cli/exit_code.h"
#include "cli/help_text.h"
#include "cli/parts_mode.h"
#include "cli/report.h"
#include "cli/sizing_request.h"

namespace kvg::cli {
namespace {

constexpr std::string_view kTryHelp = "Try 'kvgsize --help' for more information.\n";

int BadUsage(std::ostream& err, std::string_view message, std::string_view hint = "") {
  Say(err, "", message);
  if (!hint.empty()) Say(err, "", hint);
  err << kTryHelp;
  return kBadUsage;
}

// The parser reads "-100" as the options 1, 0 and 0.
bool LooksNegative(const std::string& argument) {
  return argument.size() > 1 && argument[0] == '-' &&
         ((argument[1] >= '0' && argument[1] <= '9') || argument[1] == '.');
}

// Each value indexes kOptions, parsed.set and parsed.values alike, so the order here must be that
// of the table below. The options of parts stay last, from kFirstPartsOption on.
enum OptionIndex : std::size_t { kJson, kBatch, kHeader, kHelp, kVersion, kFirstPartsOption };
constexpr OptionSpec kOptions[] = {
    {{"json"}},   {{"batch"}}, {{"header"}},         {{"h", "help"}},  {{"v", "version"}},
    {{"series"}, true}, {{"stock"}, true}, {{"peak"}, true}, {{"tolerance"}, true}, {{"tcr"}, true},
    {{"temperature"}, true}, {{"stock-file"}, true},
};

int Run(const std::vector<std::string>& arguments, Input& in, std::ostream& out, std::ostream& err) {
  // An empty argument list has no program name to skip; the min keeps subspan within its range
  // then.
  const ParsedCommandLine parsed =
      ParseCommandLine(std::span(arguments).subspan(std::min<std::size_t>(1, arguments.size())), kOptions);
  if (!parsed.error.empty()) {
    // Looks at the arguments as given, also at those after "--", so the hint can follow an error
    // that a different option caused.
    const bool negative = std::any_of(arguments.begin(), arguments.end(), LooksNegative);
    return BadUsage(err, parsed.error,
                    negative ? "a negative input needs \"--\" before it, as in: kvgsize ideal -- -100 1000" : "");
  }
  const auto isSet = [&parsed](std::size_t option) { return static_cast<bool>(parsed.set[option]); };

  if (isSet(kHelp)) {
    out << HelpText();
    return kSuccess;
  }
  if (isSet(kVersion)) {
    out << "kvgsize " KVG_VERSION "\n";
    return kSuccess;
  }

  const std::vector<std::string>& positional = parsed.positional;
  if (positional.empty()) return BadUsage(err, "no mode given; give ideal, adjusted or parts");
  const std::string& modeName = positional.front();
  // parts takes the ideal mode's inputs, and its own options.
  const bool parts = modeName == "parts";
  const auto mode = parts ? Mode::Ideal : ModeNamed(modeName);
  if (!mode) return BadUsage(err, "unknown mode \"" + modeName + "\"; give ideal, adjusted or parts");
  PartsOptionTexts partsTexts;
  // In the order of kOptions from --series on. The assertion below compares only the counts: a
  // swapped pair would compile and store a text under the wrong setting.
  std::optional<std::string>* const textOf[] = {&partsTexts.series, &partsTexts.stock,     &partsTexts.peak,
                                                &partsTexts.tolerance, &partsTexts.tcr, &partsTexts.temperature,
                                                &partsTexts.stockFile};
  static_assert(std::size(textOf) == std::size(kOptions) - kFirstPartsOption);
  for (std::size_t i = 0; i < std::size(textOf); ++i) {
    const std::size_t option = kFirstPartsOption + i;
    if (!isSet(option)) continue;
    if (!parts) return BadUsage(err, "--" + std::string(kOptions[option].names[0]) + " is an option of parts only");
    *textOf[i] = parsed.values[option];
  }
  PartsSettings partsSettings;
  if (parts) {
    // Read before the batch starts, so a bad setting is refused once, with exit 2 and no line of
    // input read.
    auto read = ReadPartsSettings(partsTexts);
    if (const auto* refusal = std::get_if<Refusal>(&read)) return BadUsage(err, refusal->message);
    partsSettings = std::get<PartsSettings>(std::move(read));
  }

  if (isSet(kBatch)) {
    if (positional.size() != 1) {
      return BadUsage(err, "--batch reads " + Both(*mode) + " from standard input; give only the mode");
    }
    return RunBatch({*mode, isSet(kJson), isSet(kHeader), parts ? &partsSettings : nullptr}, in, out, err);
  }
  if (isSet(kHeader)) return BadUsage(err, "--header names the columns of a batch; give it with --batch");
  if (positional.size() < 3) {
    // With the mode alone the first input is missing; with one input after it, the second.
    const std::string_view missing = positional.size() == 1 ? NamesOf(*mode).first : NamesOf(*mode).second;
    return BadUsage(err, "missing " + std::string(missing) + ": " + modeName + " needs " + Both(*mode));
  }
  if (positional.size() > 3) return BadUsage(err, "too many arguments: " + modeName + " takes only " + Both(*mode));
  const Format format = isSet(kJson) ? Format::Json : Format::Text;
  int status = kSuccess;
  if (parts) {
    status = AnswerParts(partsSettings, positional[1], positional[2], format, out, err, "");
  } else {
    RecordWriter writer(format);
    std::vector<std::string> hidden;
    const Reply reply = Size(*mode, positional[1], positional[2], &hidden);
    WarnOfHidden(err, "", hidden);
    status = Answer(reply, writer, out, err, "");
  }
  // An input refused by the answer itself, such as a CURRENT of exactly 0, gets the same last line
  // as the refusals above.
  if (status == kBadUsage) err << kTryHelp;
  return status;
}

}  // namespace

int RunKvgsize(const std::vector<std::string>& arguments, Input& in, std::ostream& out, std::ostream& err) {
  const auto exceptions = out.exceptions();
  int status = kFailure;
  try {
    out.exceptions(exceptions | std::ios::badbit);  // a failed write throws, and stops the run where it is
    status = Run(arguments, in, out, err);
    // Inside the try, because buffered output may fail only now and must still change the status.
    out.flush();
  } catch (const std::system_error& error) {
    // With badbit in the mask the stream rethrows its buffer's own exception, so the system's
    // reason is still in the code.
    Say(err, "", "write error: " + error.code().message());
    status = kFailure;
  } catch (const std::bad_alloc&) {
    Say(err, "", "memory exhausted");
    status = kFailure;
  }
  out.exceptions(exceptions);
  return status;
}

}  // namespace kvg::cli
