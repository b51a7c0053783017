#include "cli/kvgsize.h"

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <algorithm>
#include <istream>
#include <sstream>
#include <ostream>
#include <string>
#include <string_view>
#include <thread>
#include <variant>
#include <vector>

#include "cli/help_text.h"
#include "cli/report.h"
#include "cli/sizing_request.h"

namespace kvg::cli {
namespace {

constexpr int kBadUsage = Refusal::kBadInput;

int BadUsage(std::ostream& err, std::string_view message) {
  err << "kvgsize: " << message << "\nTry 'kvgsize --help' for more information.\n";
  return kBadUsage;
}

struct InputNames {
  std::string_view first, second;
};
InputNames NamesOf(Mode mode) {
  return mode == Mode::Ideal ? InputNames{"CURRENT", "CAPACITY"} : InputNames{"RESISTOR", "M"};
}
std::string Both(Mode mode) { return std::string(NamesOf(mode).first) + " and " + std::string(NamesOf(mode).second); }

// Writes the record, or says why there is none; returns the exit code.
int Answer(const Reply& reply, RecordWriter& writer, std::ostream& out, std::ostream& err, std::string_view where) {
  if (const auto* refusal = std::get_if<Refusal>(&reply)) {
    err << "kvgsize: " << where << refusal->message << '\n';
    return refusal->code;
  }
  if (const auto* ideal = std::get_if<IdealReport>(&reply)) {
    writer.Write(*ideal, out);
  } else {
    writer.Write(std::get<AdjustedSizing>(reply), out);
  }
  return 0;
}

// The parser reads "-100" as the options 1, 0 and 0.
bool LooksNegative(const QString& argument) {
  return argument.size() > 1 && argument[0] == u'-' && (argument[1].isDigit() || argument[1] == u'.');
}

Reply SizeLine(Mode mode, std::string_view line) {
  if (!line.empty() && line.back() == '\r') line.remove_suffix(1);  // spreadsheets write CRLF
  const char separator = line.find('\t') != std::string_view::npos ? '\t' : ',';
  const auto cut = line.find(separator);
  if (cut == std::string_view::npos || line.find(separator, cut + 1) != std::string_view::npos) {
    return Refusal{Refusal::kBadInput, "expected " + Both(mode) + " separated by a tab or a comma"};
  }
  return Size(mode, line.substr(0, cut), line.substr(cut + 1));
}

// One line's answer, written to its own streams so lines can be sized apart.
int AnswerLine(Mode mode, bool json, const std::string& line, long number, RecordWriter& writer,
               std::ostream& out, std::ostream& err) {
  const Reply reply = SizeLine(mode, line);
  if (Answer(reply, writer, out, err, "line " + std::to_string(number) + ": ") == 0) return 0;
  out << (json ? "null\n" : "\n");  // keeps output line N beside input line N
  return Refusal::kSizingFailed;
}

// Lines are read a block at a time and the block is sized by several
// threads, each on its own stretch; the stretches are written in order, so
// the output is what one thread would write. JSON writing is most of the
// work, and QJsonDocument is reentrant.
int RunBatch(Mode mode, bool json, std::istream& in, std::ostream& out, std::ostream& err) {
  constexpr std::size_t kBlockLines = 16384;
  const unsigned workers = std::clamp(std::thread::hardware_concurrency(), 1u, 8u);
  struct Stretch {
    std::ostringstream out, err;
    int status = 0;
  };
  int status = 0;
  long firstNumber = 1;
  std::vector<std::string> lines;
  while (in) {
    lines.clear();
    for (std::string line; lines.size() < kBlockLines && std::getline(in, line);) lines.push_back(std::move(line));
    if (lines.empty()) break;
    const std::size_t perStretch = (lines.size() + workers - 1) / workers;
    std::vector<Stretch> stretches((lines.size() + perStretch - 1) / perStretch);
    const auto size = [&](std::size_t k) {
      RecordWriter writer(json ? Form::Json : Form::Row);
      const std::size_t end = std::min(lines.size(), (k + 1) * perStretch);
      for (std::size_t i = k * perStretch; i < end; ++i) {
        const long number = firstNumber + static_cast<long>(i);
        if (AnswerLine(mode, json, lines[i], number, writer, stretches[k].out, stretches[k].err) != 0) {
          stretches[k].status = Refusal::kSizingFailed;
        }
      }
    };
    std::vector<std::thread> threads;
    for (std::size_t k = 1; k < stretches.size(); ++k) threads.emplace_back(size, k);
    size(0);
    for (auto& thread : threads) thread.join();
    for (auto& stretch : stretches) {
      out << stretch.out.str();
      err << stretch.err.str();
      if (stretch.status != 0) status = stretch.status;
    }
    firstNumber += static_cast<long>(lines.size());
  }
  return status;
}

}  // namespace

int RunKvgsize(const QStringList& arguments, std::istream& in, std::ostream& out, std::ostream& err) {
  QCommandLineParser parser;
  const QCommandLineOption json(QStringLiteral("json"));
  const QCommandLineOption batch(QStringLiteral("batch"));
  const QCommandLineOption help(QStringList{QStringLiteral("h"), QStringLiteral("help")});
  const QCommandLineOption version(QStringList{QStringLiteral("v"), QStringLiteral("version")});
  parser.addOptions({json, batch, help, version});
  if (!parser.parse(arguments)) {
    std::string message = parser.errorText().toStdString();
    if (std::any_of(arguments.begin(), arguments.end(), LooksNegative)) {
      message += "\nkvgsize: a negative input needs \"--\" before it, as in: kvgsize ideal -- -100 1000";
    }
    return BadUsage(err, message);
  }

  if (parser.isSet(help)) {
    out << kHelpText;
    return 0;
  }
  if (parser.isSet(version)) {
    out << "kvgsize " KVG_VERSION "\n";
    return 0;
  }

  const QStringList positional = parser.positionalArguments();
  if (positional.isEmpty()) return BadUsage(err, "no mode given; give ideal or adjusted");
  const std::string modeName = positional.front().toStdString();
  const auto mode = ModeNamed(modeName);
  if (!mode) return BadUsage(err, "unknown mode \"" + modeName + "\"; give ideal or adjusted");

  if (parser.isSet(batch)) {
    if (positional.size() != 1) {
      return BadUsage(err, "--batch reads " + Both(*mode) + " from standard input; give only the mode");
    }
    return RunBatch(*mode, parser.isSet(json), in, out, err);
  }
  if (positional.size() < 3) {
    const std::string_view missing = positional.size() == 1 ? NamesOf(*mode).first : NamesOf(*mode).second;
    return BadUsage(err, "missing " + std::string(missing) + ": " + modeName + " needs " + Both(*mode));
  }
  if (positional.size() > 3) return BadUsage(err, "too many arguments: " + modeName + " takes only " + Both(*mode));
  const Reply reply = Size(*mode, positional[1].toStdString(), positional[2].toStdString());
  RecordWriter writer(parser.isSet(json) ? Form::Json : Form::Text);
  const int status = Answer(reply, writer, out, err, "");
  if (status == kBadUsage) err << "Try 'kvgsize --help' for more information.\n";
  return status;
}

}  // namespace kvg::cli
