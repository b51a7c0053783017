#include "cli/test_support.h"

#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>
#include <clocale>
#include <sstream>

#include "cli/kvgsize.h"

namespace kvg::cli::test {
namespace {

QStringList Arguments(const std::vector<std::string>& arguments) {
  QStringList all;
  for (const std::string& argument : arguments) all << QString::fromStdString(argument);
  return all;
}

}  // namespace

Ran RunInProcess(const std::vector<std::string>& arguments, const std::string& input) {
  std::istringstream in(input);
  std::ostringstream out;
  std::ostringstream err;
  const int exitCode = RunKvgsize(QStringList{QStringLiteral("kvgsize")} + Arguments(arguments), in, out, err);
  return {exitCode, out.str(), err.str()};
}

Ran RunBinary(const std::vector<std::string>& arguments, const std::string& input,
              const std::vector<std::pair<std::string, std::string>>& environment) {
  QProcess process;
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  for (const auto& [name, value] : environment) env.insert(QString::fromStdString(name), QString::fromStdString(value));
  process.setProcessEnvironment(env);
  process.start(QStringLiteral(KVGSIZE_BINARY), Arguments(arguments));
  if (!process.waitForStarted()) return {};
  process.write(input.data(), static_cast<qint64>(input.size()));
  process.closeWriteChannel();
  if (!process.waitForFinished(60'000) || process.exitStatus() != QProcess::NormalExit) return {};
  return {process.exitCode(), process.readAllStandardOutput().toStdString(),
          process.readAllStandardError().toStdString()};
}

std::string Joined(const std::vector<std::string>& arguments) {
  std::string joined;
  for (const std::string& argument : arguments) joined += (joined.empty() ? "" : " ") + argument;
  return joined;
}

const char* CommaLocale() {
  static const char* const found = [] {
    const std::string before = std::setlocale(LC_ALL, nullptr);
    const bool installed =
        std::setlocale(LC_ALL, "de_DE.UTF-8") != nullptr && std::string(std::localeconv()->decimal_point) == ",";
    std::setlocale(LC_ALL, before.c_str());
    return installed ? "de_DE.UTF-8" : "";
  }();
  return found;
}

}  // namespace kvg::cli::test
