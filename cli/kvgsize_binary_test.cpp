// The real program: main() wires the arguments, the standard streams and the
// exit code, and no start-up step adopts the user's locale. Then the faults a
// script meets: output that cannot be written, input that cannot be read,
// limits on threads and memory, and a feed that waits for each answer.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <iostream>
#include <string>
#include <utility>
#include <vector>

#include "cli/test_support.h"

namespace kvg::cli::test {
namespace {

// The real program answers as the in-process run, whose output the golden test fixes.
std::vector<CommandCase> Cases() {
  return {
    {{"ideal", "100", "1000"}, "", 0, Output({"ideal", "100", "1000"}), ""},
    {{"--json", "adjusted", "500", "128"}, "", 0, Output({"--json", "adjusted", "500", "128"}), ""},
    {{"--batch", "adjusted"},
     "500,128\nabc,128\n50\t1\n",
     1,
     Row({"adjusted", "500", "128"}) + "\n" + Row({"adjusted", "50", "1"}),
     "kvgsize: line 2: A sense resistor of abc mOhm reads as 0 and gives no maximum current. Enter a resistor "
     "other than 0.\n"},
    {{"ideal", "0.0", "1000"},
     "",
     1,
     "",
     "kvgsize: A maximum current of 0.0 mA reads as 0 and gives no finite sense resistor. Enter a current other "
     "than 0.\n"},
    {{"adjusted", "500", "3"},
     "",
     2,
     "",
     "kvgsize: M is \"3\"; it must be one of 1, 2, 4, 8, 16, 32, 64, 128\nTry 'kvgsize --help' for more "
     "information.\n"},
    {{"--version"}, "", 0, "kvgsize 1.0.0.0\n", ""},
  };
}

void ExpectBinaryRuns(const std::vector<std::pair<std::string, std::string>>& environment) {
  for (const auto& c : Cases()) ExpectRan(c, RunBinary(c.arguments, c.input, environment), "binary");
}

TEST(KvgsizeBinary, AnswersOnItsStandardStreamsWithTheExitCode) { ExpectBinaryRuns({}); }

TEST(KvgsizeBinary, AnswersTheSameUnderACommaDecimalLocale) {
  const char* comma = CommaLocale();
  if (*comma == '\0') GTEST_SKIP() << "de_DE.UTF-8 is not installed (CI generates it)";
  ExpectBinaryRuns({{"LC_ALL", comma}, {"LANG", comma}});
}

// A file of one good line, a line of `longBytes` NUL bytes and another good
// line; sparse, so that it costs no disk.
class SparseFile {
 public:
  explicit SparseFile(long long longBytes) {
    const char* tmp = std::getenv("TMPDIR");
    path_ = std::string(tmp != nullptr && *tmp != '\0' ? tmp : "/tmp") + "/kvgsize-long-line-XXXXXX";
    const int fd = mkstemp(path_.data());
    if (fd < 0) return;
    const std::string first = "100,1000\n";
    const std::string last = "\n100,1000\n";
    made_ = write(fd, first.data(), first.size()) == static_cast<ssize_t>(first.size()) &&
            pwrite(fd, last.data(), last.size(), static_cast<off_t>(first.size() + longBytes)) ==
                static_cast<ssize_t>(last.size());
    close(fd);
  }
  ~SparseFile() { unlink(path_.c_str()); }
  const std::string& path() const { return path_; }
  bool made() const { return made_; }

 private:
  std::string path_;
  bool made_ = false;
};

// A file of `text`, removed with this.
class TextFile {
 public:
  explicit TextFile(const std::string& text) {
    const char* tmp = std::getenv("TMPDIR");
    path_ = std::string(tmp != nullptr && *tmp != '\0' ? tmp : "/tmp") + "/kvgsize-batch-XXXXXX";
    const int fd = mkstemp(path_.data());
    if (fd < 0) return;
    made_ = write(fd, text.data(), text.size()) == static_cast<ssize_t>(text.size());
    close(fd);
  }
  ~TextFile() { unlink(path_.c_str()); }
  const std::string& path() const { return path_; }
  bool made() const { return made_; }

 private:
  std::string path_;
  bool made_ = false;
};

#if defined(__SANITIZE_ADDRESS__)
constexpr bool kUnderAddressSanitizer = true;  // it reserves terabytes and needs a thread of its own at exit
#else
constexpr bool kUnderAddressSanitizer = false;
#endif

struct FaultCase {
  std::string fault;
  Launch launch;
  CommandCase expected;
};

TEST(KvgsizeBinary, ReportsEveryFaultAndLosesNoAnswer) {
  std::string manyLines;
  for (int n = 1; n <= 20000; ++n) manyLines += std::to_string(n) + ",1000\n";
  const std::string manyRows = RunInProcess({"--batch", "ideal"}, manyLines).out;
  const long long gigabyteLine = 600LL * 1024 * 1024;  // beyond the address space of its row
  const SparseFile longLineFile(gigabyteLine);
  ASSERT_TRUE(longLineFile.made());
  // As Notepad and spreadsheets save it: a byte-order mark and CRLF line ends.
  const TextFile windowsFile("\xEF\xBB\xBF" "Current,Capacity\r\n100,1000\r\n2000,100\r\n");
  ASSERT_TRUE(windowsFile.made());

  const std::vector<std::string> single = {"ideal", "100", "1000"};
  const std::vector<std::string> batch = {"--batch", "ideal"};
  const std::string noSpace = "kvgsize: write error: No space left on device\n";
  const std::string readError = "kvgsize: error reading standard input: ";
  using Feed = Launch::Feed;
  using Sink = Launch::Sink;
  const auto launch = [](std::vector<std::string> arguments, Feed feed, std::string input, Sink sink,
                         const std::function<void(Launch&)>& more = {}) {
    Launch l;
    l.arguments = std::move(arguments);
    l.feed = feed;
    l.input = std::move(input);
    l.sink = sink;
    if (sink == Sink::File) l.sinkPath = "/dev/full";
    if (more) more(l);
    return l;
  };
  const std::vector<FaultCase> cases = {
      {"full disk", launch(single, Feed::Text, "", Sink::File), {single, "", 1, "", noSpace}},
      {"full disk", launch({"--help"}, Feed::Text, "", Sink::File), {{"--help"}, "", 1, "", noSpace}},
      {"full disk", launch({"--version"}, Feed::Text, "", Sink::File), {{"--version"}, "", 1, "", noSpace}},
      // Never ended: only stopping at the first failed write ends this run.
      {"full disk", launch(batch, Feed::Endless, "100,1000\n", Sink::File), {batch, "", 1, "", noSpace}},
      {"closed output", launch(single, Feed::Text, "", Sink::Closed),
       {single, "", 2, "", "kvgsize: standard output is closed\n"}},
      {"closed output", launch(batch, Feed::Text, "100,1000\n", Sink::Closed),
       {batch, "", 2, "", "kvgsize: standard output is closed\n"}},
      {"broken pipe",
       launch(batch, Feed::Endless, "100,1000\n", Sink::FirstLineThenClose, [](Launch& l) { l.ignoreSigpipe = true; }),
       {batch, "", 1, Row100By1000(), "kvgsize: write error: Broken pipe\n"}},
      {"directory as input", launch(batch, Feed::File, "", Sink::Capture, [](Launch& l) { l.path = "/"; }),
       {batch, "", 1, "", readError + "Is a directory\n"}},
      {"closed input", launch(batch, Feed::Closed, "", Sink::Capture),
       {batch, "", 1, "", readError + "Bad file descriptor\n"}},
      // The line before the reset is answered; the half line after it is not taken for a whole one.
      {"connection reset", launch(batch, Feed::ResetSocket, "100,1000\n2000,10", Sink::Capture),
       {batch, "", 1, Row100By1000(), readError + "Connection reset by peer\n"}},
      {"thread limit", launch(batch, Feed::Text, manyLines, Sink::Capture, [](Launch& l) { l.noThreads = true; }),
       {batch, "", 0, manyRows, ""}},
      {"memory limit",
       launch(batch, Feed::Text, manyLines, Sink::Capture, [](Launch& l) { l.addressSpaceKb = 100'000; }),
       {batch, "", 0, manyRows, ""}},
      {"memory limit",
       launch(batch, Feed::File, "", Sink::Capture,
              [&longLineFile](Launch& l) {
                l.addressSpaceKb = 500'000;
                l.path = longLineFile.path();
              }),
       {batch, "", 1, Row100By1000() + "\n" + Row100By1000(),
        "kvgsize: line 2: the line is longer than 1048576 bytes; it is not sized\n"}},
      {"byte-order mark", launch(batch, Feed::Text, "\xEF\xBB\xBF" "100,1000\r\n", Sink::Capture),
       {batch, "", 0, Row100By1000(), ""}},
      {"file saved on Windows",
       launch({"--batch", "--header", "ideal"}, Feed::File, "", Sink::Capture,
              [&windowsFile](Launch& l) { l.path = windowsFile.path(); }),
       {{"--batch", "--header", "ideal"}, "", 0, "Current,Capacity\n" + Row100By1000() + Row2000By100(), ""}},
      {"quotes", launch(batch, Feed::Text, "\"100\",\"1000\"\n2000,\"100\"\n", Sink::Capture),
       {batch, "", 0, Row100By1000() + Row2000By100(), ""}},
      {"control bytes", launch({"adjusted", "500", "128\r\x1b[2J"}, Feed::Text, "", Sink::Capture),
       {{"adjusted", "500", "128\r\x1b[2J"}, "", 2, "",
        "kvgsize: M is \"128\\r\\x1b[2J\"; it must be one of 1, 2, 4, 8, 16, 32, 64, 128\n"
        "Try 'kvgsize --help' for more information.\n"}},
      {"toolkit option", launch({"-qmljsdebugger=port:1", "ideal", "1", "1"}, Feed::Text, "", Sink::Capture),
       {{"-qmljsdebugger=port:1"}, "", 2, "",
        "kvgsize: Unknown options: q, m, l, j, s, d, e, b, u, g, g, e, r, =, p, o, r, t, :, 1.\n"
        "Try 'kvgsize --help' for more information.\n"}},
      {"paused feed", launch(batch, Feed::Paused, "100,1000\n2000,100\n", Sink::Capture),
       {batch, "", 0, Row100By1000() + Row2000By100(), ""}},
  };
  for (const FaultCase& c : cases) {
    if (kUnderAddressSanitizer && (c.launch.noThreads || c.launch.addressSpaceKb > 0)) continue;
    if (UnderWine() && !RunsOnWindows(c.launch)) continue;
    if (c.launch.noThreads && !CanRunWithoutThreads()) {
      std::cout << "not run: " << c.fault << ", the program is not open to uid 65534\n";
      continue;
    }
    ExpectRan(c.expected, RunBinary(c.launch), c.fault);
  }
}

// Memory follows a block's bytes, not its count of lines; a byte size, which
// no load on the machine moves.
TEST(KvgsizeBinary, HoldsABatchOfLongLinesInBoundedMemory) {
  if (kUnderAddressSanitizer) GTEST_SKIP() << "the sanitizer's shadow memory is counted too";
  const std::string line = "100,1000" + std::string(60'000, 'x') + "\n";
  std::string input;
  for (int n = 0; n < 2000; ++n) input += line;  // 120 MB, one block if counted by lines
  const Ran ran = RunBinary({"--batch", "ideal"}, input);
  ASSERT_EQ(ran.exitCode, 0) << ran.err;
  EXPECT_EQ(std::count(ran.out.begin(), ran.out.end(), '\n'), 2000);
  EXPECT_LT(ran.peakRssKb, 64 * 1024);
}

}  // namespace
}  // namespace kvg::cli::test
