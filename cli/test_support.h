// Runs kvgsize for the tests, in-process or as the real program, and the one
// table row type that both kinds of test use.
#pragma once

#include <chrono>
#include <string>
#include <utility>
#include <vector>

namespace kvg::cli::test {

struct Ran {
  int exitCode = -1;  // -1: the program did not end by itself (killed, or a signal)
  std::string out;
  std::string err;
  std::string trouble;  // what went wrong in the harness, for the failure message
  long peakRssKb = 0;   // the real program's peak resident memory
};

Ran RunInProcess(const std::vector<std::string>& arguments, const std::string& input = "");

// What the single command writes on standard output, whatever its exit
// status. Its whole output is fixed once, in the golden test; the batch, the
// real program and the locale tests are held to it, so a figure added to the
// record changes no test of theirs.
std::string Output(const std::vector<std::string>& arguments);
// A batch line's answer: the plain output's figures, tab-separated, in its order.
std::string RowOf(const std::string& plain);
inline std::string Row(const std::vector<std::string>& arguments) { return RowOf(Output(arguments)); }
// The batch rows of `ideal 100 1000` and `ideal 2000 100`.
inline std::string Row100By1000() { return Row({"ideal", "100", "1000"}); }
inline std::string Row2000By100() { return Row({"ideal", "2000", "100"}); }

// The captions of a plain output, or the keys of a JSON one, in their order.
std::vector<std::string> Shape(const std::string& output);

// A run checked by some of its figures: each of `figures` (a whole line of
// the plain output, or a "Key":value of the JSON) is in it, and its captions
// or keys are those of the golden output of its mode and format.
struct FiguresCase {
  std::vector<std::string> arguments;
  int exitCode;
  std::vector<std::string> figures;
  std::string err;
};
void ExpectFigures(const FiguresCase& c);

// One run and what it must give.
struct CommandCase {
  std::vector<std::string> arguments;  // after the program name
  std::string input;                   // standard input
  int exitCode;
  std::string out;
  std::string err;
};

// With KVGSIZE_WINDOWS naming a kvgsize.exe, the real program is that one,
// run by wine (KVGSIZE_WINE, by default Debian's /usr/lib/wine/wine64), and
// every in-process case runs it too: its output must be the Linux build's,
// byte for byte.
bool UnderWine();

// How the real program is started: where its standard streams go, and the
// limits it runs under.
struct Launch {
  enum class Feed {
    Text,         // `input` through a pipe, then the end of input
    Paused,       // `input` a line at a time, each after the answer to the one before
    Endless,      // `input` again and again, never ended
    File,         // the file or directory at `path`
    ResetSocket,  // `input` through a socket whose peer then resets the connection
    Closed,
  };
  enum class Sink {
    Capture,
    FirstLineThenClose,  // the reader goes away after one line, as `| head -1` does
    File,                // the file at `sinkPath`, such as /dev/full
    Closed,
  };
  std::vector<std::string> arguments;
  Feed feed = Feed::Text;
  std::string input;
  std::string path;
  Sink sink = Sink::Capture;
  std::string sinkPath;
  bool ignoreSigpipe = false;
  long addressSpaceKb = 0;  // RLIMIT_AS, as `ulimit -v`; 0: none
  bool noThreads = false;   // RLIMIT_NPROC of 1, run as uid 65534 when root
  std::vector<std::pair<std::string, std::string>> environment;  // set on top of this process's own
  // How long Paused waits for each answer; far beyond any normal answer.
  std::chrono::milliseconds answerWithin{5000};
};

Ran RunBinary(const Launch& launch);
// Whether a launch means the same on Windows: no POSIX limits or sockets, no
// directory as input, no closed descriptor, and arguments in UTF-8 (a
// Windows command line is UTF-16).
bool RunsOnWindows(const Launch& launch);
// Whether a Launch with noThreads can start the program: as root it runs as
// uid 65534, which needs every folder on the way to the program open to others.
bool CanRunWithoutThreads();
Ran RunBinary(const std::vector<std::string>& arguments, const std::string& input = "",
              const std::vector<std::pair<std::string, std::string>>& environment = {});

// Compares a run with its case; `how` names the run in the failure message.
void ExpectRan(const CommandCase& expected, const Ran& ran, const std::string& how);
// Runs the case in-process and, under wine, as kvgsize.exe too.
void ExpectRuns(const CommandCase& c);

// "ideal 100 1000", for a test's trace.
std::string Joined(const std::vector<std::string>& arguments);

// The comma-decimal locale of the locale tests, or "" when it is not installed.
const char* CommaLocale();

}  // namespace kvg::cli::test
