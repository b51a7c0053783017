#include "cli/kvgsize.h"

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QString>
#include <QStringList>
#include <algorithm>
#include <new>
#include <ostream>
#include <string>
#include <string_view>
#include <system_error>

#include "cli/answer.h"
#include "cli/batch.h"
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

// Latin-1 maps each byte to one character and back, so an argument that is
// not UTF-8 reaches the sizing, and its message, byte for byte.
QString FromBytes(const std::string& bytes) {
  return QString::fromLatin1(bytes.data(), static_cast<qsizetype>(bytes.size()));
}
std::string ToBytes(const QString& text) { return text.toLatin1().toStdString(); }

// The parser reads "-100" as the options 1, 0 and 0.
bool LooksNegative(const QString& argument) {
  return argument.size() > 1 && argument[0] == u'-' && (argument[1].isDigit() || argument[1] == u'.');
}

int Run(const std::vector<std::string>& arguments, Input& in, std::ostream& out, std::ostream& err) {
  QStringList all;
  for (const std::string& argument : arguments) all << FromBytes(argument);
  QCommandLineParser parser;
  const QCommandLineOption json(QStringLiteral("json"));
  const QCommandLineOption batch(QStringLiteral("batch"));
  const QCommandLineOption header(QStringLiteral("header"));
  const QCommandLineOption help(QStringList{QStringLiteral("h"), QStringLiteral("help")});
  const QCommandLineOption version(QStringList{QStringLiteral("v"), QStringLiteral("version")});
  parser.addOptions({json, batch, header, help, version});
  const auto valued = [](const char* name, const char* value) {
    return QCommandLineOption(QString::fromLatin1(name), QString(), QString::fromLatin1(value));
  };
  const QCommandLineOption partsOptions[] = {valued("series", "SERIES"), valued("stock", "LIST"),
                                             valued("peak", "MA"),       valued("tolerance", "PCT"),
                                             valued("tcr", "PPM"),       valued("temperature", "MIN:MAX"),
                                             valued("stock-file", "FILE")};
  for (const QCommandLineOption& option : partsOptions) parser.addOption(option);
  if (!parser.parse(all)) {
    const bool negative = std::any_of(all.begin(), all.end(), LooksNegative);
    return BadUsage(err, ToBytes(parser.errorText()),
                    negative ? "a negative input needs \"--\" before it, as in: kvgsize ideal -- -100 1000" : "");
  }

  if (parser.isSet(help)) {
    out << kHelpText;
    return kSuccess;
  }
  if (parser.isSet(version)) {
    out << "kvgsize " KVG_VERSION "\n";
    return kSuccess;
  }

  const QStringList positional = parser.positionalArguments();
  if (positional.isEmpty()) return BadUsage(err, "no mode given; give ideal, adjusted or parts");
  const std::string modeName = ToBytes(positional.front());
  // parts takes the ideal mode's inputs, and its own options.
  const bool parts = modeName == "parts";
  const auto mode = parts ? Mode::Ideal : ModeNamed(modeName);
  if (!mode) return BadUsage(err, "unknown mode \"" + modeName + "\"; give ideal, adjusted or parts");
  PartsOptionTexts partsTexts;
  std::optional<std::string>* const textOf[] = {&partsTexts.series, &partsTexts.stock,     &partsTexts.peak,
                                                &partsTexts.tolerance, &partsTexts.tcr, &partsTexts.temperature,
                                                &partsTexts.stockFile};
  for (std::size_t i = 0; i < std::size(partsOptions); ++i) {
    if (!parser.isSet(partsOptions[i])) continue;
    if (!parts) return BadUsage(err, "--" + ToBytes(partsOptions[i].names().front()) + " is an option of parts only");
    *textOf[i] = ToBytes(parser.value(partsOptions[i]));
  }
  PartsSettings partsSettings;
  if (parts) {
    auto read = ReadPartsSettings(partsTexts);
    if (const auto* refusal = std::get_if<Refusal>(&read)) return BadUsage(err, refusal->message);
    partsSettings = std::get<PartsSettings>(std::move(read));
  }

  if (parser.isSet(batch)) {
    if (positional.size() != 1) {
      return BadUsage(err, "--batch reads " + Both(*mode) + " from standard input; give only the mode");
    }
    return RunBatch({*mode, parser.isSet(json), parser.isSet(header), parts ? &partsSettings : nullptr}, in, out, err);
  }
  if (parser.isSet(header)) return BadUsage(err, "--header names the columns of a batch; give it with --batch");
  if (positional.size() < 3) {
    const std::string_view missing = positional.size() == 1 ? NamesOf(*mode).first : NamesOf(*mode).second;
    return BadUsage(err, "missing " + std::string(missing) + ": " + modeName + " needs " + Both(*mode));
  }
  if (positional.size() > 3) return BadUsage(err, "too many arguments: " + modeName + " takes only " + Both(*mode));
  const Format format = parser.isSet(json) ? Format::Json : Format::Text;
  int status = kSuccess;
  if (parts) {
    status = AnswerParts(partsSettings, ToBytes(positional[1]), ToBytes(positional[2]), format, out, err, "");
  } else {
    RecordWriter writer(format);
    std::vector<std::string> hidden;
    const Reply reply = Size(*mode, ToBytes(positional[1]), ToBytes(positional[2]), &hidden);
    WarnOfHidden(err, "", hidden);
    status = Answer(reply, writer, out, err, "");
  }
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
    out.flush();
  } catch (const std::system_error& error) {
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
