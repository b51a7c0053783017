/*
 * Runs kvgsize for the tests, either through RunKvgsize in this process or as a child program, and
 * compares what it did with what a case expects. RunBinary prepares arguments, environment and
 * descriptors and forks; StartChild sets up the child's side, and a Conversation feeds the child
 * and collects its output in a poll loop until both outputs have ended. Troubles met on the way
 * are gathered as text in the Ran, where ExpectRan checks them along with the exit code and the
 * outputs. Other helpers compare the layout of outputs and tell which launches suit the Windows
 * program.
 */
#include "cli/test_support.h"

#include <fcntl.h>
#include <grp.h>
#include <poll.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <clocale>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <regex>
#include <sstream>

#include "cli/kvgsize.h"
#include "cli/line_reader.h"
#include "sizing/shown_text.h"

extern char** environ;

namespace kvg::cli::test {
namespace {

using Clock = std::chrono::steady_clock;

// The comparison includes the equals sign, so an override of "LANG" drops the inherited "LANG=C"
// but keeps "LANGUAGE=de".
std::vector<std::string> Environment(const std::vector<std::pair<std::string, std::string>>& overrides) {
  std::vector<std::string> all;
  for (char** entry = environ; *entry != nullptr; ++entry) {
    const std::string_view text(*entry);
    const bool replaced = std::any_of(overrides.begin(), overrides.end(), [&](const auto& o) {
      return text.substr(0, o.first.size() + 1) == o.first + "=";
    });
    if (!replaced) all.emplace_back(text);
  }
  for (const auto& [name, value] : overrides) all.push_back(name + "=" + value);
  return all;
}

// The pointers lead into `texts`, which must outlive them and stay unchanged; the closing null
// tells execve where the list ends.
std::vector<char*> Pointers(std::vector<std::string>& texts) {
  std::vector<char*> pointers;
  for (std::string& text : texts) pointers.push_back(text.data());
  pointers.push_back(nullptr);
  return pointers;
}

// Between fork and exec only async-signal-safe calls; any failure ends the child with 126.
[[noreturn]] void StartChild(const Launch& launch, char* const* argv, char* const* envp, int in, int out, int err) {
  // _exit, not exit: the child must not run the harness's exit handlers or flush its copied stdio
  // buffers.
  const auto fail = [] { _exit(126); };
  if (launch.feed == Launch::Feed::Closed) {
    close(STDIN_FILENO);
  } else if (dup2(in, STDIN_FILENO) < 0) {
    fail();
  }
  if (launch.sink == Launch::Sink::Closed) {
    close(STDOUT_FILENO);
  } else if (dup2(out, STDOUT_FILENO) < 0) {
    fail();
  }
  if (dup2(err, STDERR_FILENO) < 0) fail();
  for (int fd = 3; fd < 1024; ++fd) close(fd);
  // An ignored signal stays ignored across exec, and RunBinary ignores SIGPIPE in the harness, so
  // the default has to be put back explicitly.
  signal(SIGPIPE, launch.ignoreSigpipe ? SIG_IGN : SIG_DFL);
  if (launch.addressSpaceKb > 0) {
    const rlim_t bytes = static_cast<rlim_t>(launch.addressSpaceKb) * 1024;
    const rlimit limit{bytes, bytes};
    if (setrlimit(RLIMIT_AS, &limit) != 0) fail();
  }
  if (launch.noThreads) {
    // Root is exempt from RLIMIT_NPROC; the limit comes after the change of
    // user, or exec would fail on it.
    if (geteuid() == 0 && (setgroups(0, nullptr) != 0 || setgid(65534) != 0 || setuid(65534) != 0)) fail();
    // The limit counts all processes and threads of the user, and this child is already one, so
    // starting a thread fails.
    const rlimit one{1, 1};
    if (setrlimit(RLIMIT_NPROC, &one) != 0) fail();
  }
  execve(argv[0], argv, envp);
  _exit(126);
}

// Feeds the child, collects its output and waits for it to end.
class Conversation {
 public:
  Conversation(const Launch& launch, int toChild, int fromOut, int fromErr, pid_t child)
      : launch_(launch), toChild_(toChild), fromOut_(fromOut), fromErr_(fromErr), child_(child) {
    // With a blocking pipe the harness could hang in write while the child hangs in its own write,
    // waiting for its output to be read.
    if (toChild_ >= 0) fcntl(toChild_, F_SETFL, O_NONBLOCK);
    if (launch.feed == Launch::Feed::Text) {
      pending_ = launch.input;
      // Feed closes the pipe after the last byte, but Step calls it only while text is pending;
      // empty input must therefore be closed here, or the child would wait for its end.
      if (pending_.empty()) CloseFeed();
    }
    // Whole copies of the input are joined to at least 65536 bytes, so each refill starts at the
    // beginning of a copy. The input must not be empty, or the joining would not end.
    if (launch.feed == Launch::Feed::Endless) {
      while (endlessUnit_.size() < 65536) endlessUnit_ += launch.input;
      pending_ = endlessUnit_;
    }
    if (launch.feed == Launch::Feed::Paused) NextPausedLine();
  }

  Ran Finish() {
    const auto deadline = Clock::now() + std::chrono::seconds(120);
    while (fromOut_ >= 0 || fromErr_ >= 0) {
      if (Clock::now() > deadline) {
        ran_.trouble += "no end within 120 s; ";
        kill(child_, SIGKILL);
        break;
      }
      Step();
    }
    // A child may close its outputs and still be reading; it needs the end of its input, or
    // waitpid would wait for it without limit.
    CloseFeed();
    int status = 0;
    waitpid(child_, &status, 0);
    ran_.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    if (WIFSIGNALED(status)) ran_.trouble += "ended by signal " + std::to_string(WTERMSIG(status)) + "; ";
    // 126 is StartChild's own exit code for a failed setup or exec; it counts as such only when
    // the child wrote nothing.
    if (ran_.exitCode == 126 && ran_.out.empty() && ran_.err.empty()) ran_.trouble += "could not start; ";
    return ran_;
  }

 private:
  void CloseFeed() {
    if (toChild_ >= 0) close(toChild_);
    toChild_ = -1;
  }

  void NextPausedLine() {
    const std::string_view rest = std::string_view(launch_.input).substr(fed_);
    if (rest.empty()) {
      CloseFeed();
      return;
    }
    // Takes the text through the next line end, or all of it when there is none. For "a\nb" the
    // first call sends "a\n" and the second "b", where min(npos, 0) + 1 gives 1; the third finds
    // nothing left and closes the feed. The subtraction relies on the check for empty above.
    const std::size_t end = std::min(rest.find('\n'), rest.size() - 1) + 1;
    pending_ = std::string(rest.substr(0, end));
    fed_ += end;
    ++linesFed_;
    answerDue_ = Clock::now() + launch_.answerWithin;
  }

  // The high-water mark of the running program; ru_maxrss would count the
  // harness's own pages, which the child shares until it execs.
  void NotePeak() {
    std::ifstream status("/proc/" + std::to_string(child_) + "/status");
    for (std::string line; std::getline(status, line);) {
      // The label has six characters and atol skips the blanks behind it, so "VmHWM:   5120 kB"
      // gives 5120. The largest sample is kept.
      if (line.rfind("VmHWM:", 0) == 0) ran_.peakRssKb = std::max(ran_.peakRssKb, std::atol(line.c_str() + 6));
    }
  }

  void Step() {
    NotePeak();
    // poll passes over negative descriptors, so a finished stream keeps its slot without reporting
    // anything. The feed is watched only while text is pending; an idle pipe would be ready at
    // once and make the loop spin.
    pollfd fds[3] = {{fromOut_, POLLIN, 0}, {fromErr_, POLLIN, 0}, {-1, POLLOUT, 0}};
    if (toChild_ >= 0 && !pending_.empty()) fds[2].fd = toChild_;
    // The 100 ms limit brings control back even when the child is silent, so that the deadlines
    // here and in Finish are noticed.
    if (poll(fds, 3, 100) < 0) return;
    if (fds[0].revents != 0) Collect(fromOut_, ran_.out);
    if (fds[1].revents != 0) Collect(fromErr_, ran_.err);
    if (fds[2].revents != 0) Feed();
    if (launch_.feed == Launch::Feed::Paused && toChild_ >= 0 && pending_.empty()) {
      // One output line is expected for each line fed: after two lines, the third goes out only
      // when two line ends have arrived. This shows that the program answers without waiting for
      // more input.
      if (static_cast<std::size_t>(std::count(ran_.out.begin(), ran_.out.end(), '\n')) >= linesFed_) {
        NextPausedLine();
      } else if (Clock::now() > answerDue_) {
        ran_.trouble += "no answer to line " + std::to_string(linesFed_) + " while the feed waited; ";
        CloseFeed();
      }
    }
    // Closing the read end makes a later write by the child fail with a broken pipe. What came
    // behind the first line is cut off, so the result does not depend on how much one read
    // brought.
    if (launch_.sink == Launch::Sink::FirstLineThenClose && fromOut_ >= 0 && ran_.out.find('\n') != std::string::npos) {
      ran_.out.resize(ran_.out.find('\n') + 1);
      close(fromOut_);
      fromOut_ = -1;
    }
  }

  // `fd` refers to the member itself, so the -1 set at the end or on an error is what lets the
  // loop in Finish stop. An interrupted read leaves it open for the next round.
  void Collect(int& fd, std::string& to) {
    char chunk[65536];
    const ssize_t got = read(fd, chunk, sizeof chunk);
    if (got > 0) {
      to.append(chunk, static_cast<std::size_t>(got));
    } else if (got == 0 || errno != EINTR) {
      close(fd);
      fd = -1;
    }
  }

  void Feed() {
    const ssize_t written = write(toChild_, pending_.data() + sent_, pending_.size() - sent_);
    if (written < 0) {
      if (errno != EAGAIN && errno != EINTR) CloseFeed();  // the child has stopped reading
      return;
    }
    sent_ += static_cast<std::size_t>(written);
    // Once the pending text is out, Endless starts it again and Text closes the pipe; Paused
    // leaves it empty, which is Step's sign to look for an answer.
    if (sent_ < pending_.size()) return;
    sent_ = 0;
    pending_.clear();
    if (launch_.feed == Launch::Feed::Endless) pending_ = endlessUnit_;
    if (launch_.feed == Launch::Feed::Text) CloseFeed();
  }

  // Held by reference, so the Launch must outlive the conversation.
  const Launch& launch_;
  int toChild_, fromOut_, fromErr_;
  pid_t child_;
  Ran ran_;
  std::string pending_;
  // Counts within pending_, whereas fed_ counts within the whole input of a paused feed.
  std::size_t sent_ = 0;
  std::string endlessUnit_;
  std::size_t fed_ = 0;
  std::size_t linesFed_ = 0;
  Clock::time_point answerDue_;
};

}  // namespace

Ran RunInProcess(const std::vector<std::string>& arguments, const std::string& input) {
  TextInput in(input);
  std::ostringstream out;
  std::ostringstream err;
  std::vector<std::string> all{"kvgsize"};
  all.insert(all.end(), arguments.begin(), arguments.end());
  const int exitCode = RunKvgsize(all, in, out, err);
  return {exitCode, out.str(), err.str(), "", 0};
}

namespace {

// Well-formed UTF-8: no overlong forms, no surrogates, nothing beyond U+10FFFF.
bool IsUtf8(const std::string& text) {
  // Plain char may be signed, and then a byte such as 0xC3 would compare as negative.
  const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
  for (std::size_t i = 0; i < text.size();) {
    const unsigned char lead = byte(i);
    // A length of 0 marks bytes that cannot begin a character: continuation bytes, 0xC0 and 0xC1,
    // which would only start overlong forms, and those above 0xF4.
    const std::size_t length = lead < 0x80 ? 1 : lead >= 0xC2 && lead <= 0xDF ? 2 : lead >= 0xE0 && lead <= 0xEF ? 3
                             : lead >= 0xF0 && lead <= 0xF4 ? 4 : 0;
    if (length == 0 || i + length > text.size()) return false;
    for (std::size_t k = 1; k < length; ++k) {
      if ((byte(i + k) & 0xC0) != 0x80) return false;
    }
    // The second byte settles what the lead cannot: E0 80 80 is overlong because 80 is below A0,
    // and ED A0 80 is a surrogate because A0 is above 9F.
    const unsigned char second = length > 1 ? byte(i + 1) : 0;
    if ((lead == 0xE0 && second < 0xA0) || (lead == 0xED && second > 0x9F) || (lead == 0xF0 && second < 0x90) ||
        (lead == 0xF4 && second > 0x8F)) {
      return false;
    }
    i += length;
  }
  return true;
}

}  // namespace

bool UnderWine() {
  const char* exe = std::getenv("KVGSIZE_WINDOWS");
  return exe != nullptr && *exe != '\0';
}

bool RunsOnWindows(const Launch& launch) {
  if (launch.noThreads || launch.addressSpaceKb > 0 || launch.feed == Launch::Feed::ResetSocket) return false;
  // Wine fills a closed descriptor with a file of its own before the program starts.
  if (launch.feed == Launch::Feed::Closed || launch.sink == Launch::Sink::Closed) return false;
  if (launch.feed == Launch::Feed::File && launch.path == "/") return false;
  // The Windows command line is UTF-16, so an argument that is not valid UTF-8 could not reach the
  // program unchanged.
  return std::all_of(launch.arguments.begin(), launch.arguments.end(), IsUtf8);
}

Ran RunBinary(const Launch& launch) {
  // The harness writes to a child that may be gone; that must not end the test.
  signal(SIGPIPE, SIG_IGN);
  std::vector<std::string> arguments{KVGSIZE_BINARY};
  if (UnderWine()) {
    const char* wine = std::getenv("KVGSIZE_WINE");
    arguments = {wine != nullptr && *wine != '\0' ? wine : "/usr/lib/wine/wine64", std::getenv("KVGSIZE_WINDOWS")};
  }
  arguments.insert(arguments.end(), launch.arguments.begin(), launch.arguments.end());
  std::vector<std::string> environment = Environment(launch.environment);
  // Built before the fork, because allocating memory in the child would not be async-signal-safe,
  // and after the last change to the texts they point into.
  const std::vector<char*> argv = Pointers(arguments);
  const std::vector<char*> envp = Pointers(environment);

  // The child gets in[0], out[1] and err[1]; the harness keeps the other ends. A -1 stands for an
  // end that was not opened.
  int in[2] = {-1, -1}, out[2] = {-1, -1}, err[2] = {-1, -1};
  Ran failed;
  switch (launch.feed) {
    case Launch::Feed::File:
      in[0] = open(launch.path.c_str(), O_RDONLY | O_CLOEXEC);
      break;
    case Launch::Feed::ResetSocket: {
      if (socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, in) != 0) return failed;
      std::swap(in[0], in[1]);  // in[0] for the child, in[1] the peer
      // Data left unread at the peer makes its close a reset (ECONNRESET) for the child.
      if (write(in[0], "x", 1) != 1) return failed;
      // Nobody reads yet, so the input has to fit into the socket's buffer or this write would
      // block.
      if (write(in[1], launch.input.data(), launch.input.size()) != static_cast<ssize_t>(launch.input.size())) {
        return failed;
      }
      close(in[1]);
      in[1] = -1;
      break;
    }
    case Launch::Feed::Closed:
      break;
    default:
      if (pipe2(in, O_CLOEXEC) != 0) return failed;
  }
  // With a file or a closed stream as sink, out[0] stays -1: nothing is collected as output, and
  // the conversation waits for standard error alone.
  if (launch.sink == Launch::Sink::File) {
    out[1] = open(launch.sinkPath.c_str(), O_WRONLY | O_CLOEXEC);
  } else if (launch.sink != Launch::Sink::Closed && pipe2(out, O_CLOEXEC) != 0) {
    return failed;
  }
  if (pipe2(err, O_CLOEXEC) != 0) return failed;

  const pid_t child = fork();
  if (child == 0) StartChild(launch, argv.data(), envp.data(), in[0], out[1], err[1]);
  // While the harness holds a write end of the outputs, its reads would not reach their end; while
  // it holds in[0], feeding a child that has gone would not fail.
  for (int fd : {in[0], out[1], err[1]}) {
    if (fd >= 0) close(fd);
  }
  if (child < 0) return failed;
  return Conversation(launch, in[1], out[0], err[0], child).Finish();
}

// For a launch without threads StartChild turns root into user 65534, who must be able to reach
// and execute the program. For "/a/b/kvgsize" the execute bit for others is checked on the file,
// then on "/a/b" and "/a".
bool CanRunWithoutThreads() {
  if (geteuid() != 0) return true;
  std::string path = KVGSIZE_BINARY;
  for (;;) {
    struct stat info {};
    if (stat(path.c_str(), &info) != 0 || (info.st_mode & S_IXOTH) == 0) return false;
    const std::size_t slash = path.rfind('/');
    if (slash == std::string::npos || slash == 0) return true;
    path.resize(slash);
  }
}

Ran RunBinary(const std::vector<std::string>& arguments, const std::string& input,
              const std::vector<std::pair<std::string, std::string>>& environment) {
  Launch launch;
  launch.arguments = arguments;
  launch.input = input;
  launch.environment = environment;
  return RunBinary(launch);
}

void ExpectRan(const CommandCase& expected, const Ran& ran, const std::string& how) {
  SCOPED_TRACE(how + ": kvgsize " + Joined(expected.arguments));
  EXPECT_EQ(ran.trouble, "");
  EXPECT_EQ(ran.exitCode, expected.exitCode);
  EXPECT_EQ(ran.out, expected.out);
  EXPECT_EQ(ran.err, expected.err);
}

std::string Output(const std::vector<std::string>& arguments) { return RunInProcess(arguments).out; }

// Turns "A: 1\nB: 2\n" into "1\t2\n", the row expected for the same figures. A line without a
// caption gives a message instead, which shows up in the failed comparison.
std::string RowOf(const std::string& plain) {
  std::string row;
  std::istringstream lines(plain);
  for (std::string line; std::getline(lines, line);) {
    const std::size_t colon = line.find(": ");
    if (colon == std::string::npos) return "not a plain output: " + plain;
    if (!row.empty()) row += '\t';
    row += line.substr(colon + 2);
  }
  return row + '\n';
}

// Keeps names and their order but no values: {"a":1,"b":null} gives a and b, and "M: 128" gives M.
// A text line without ": " is kept whole.
std::vector<std::string> Shape(const std::string& output) {
  std::vector<std::string> shape;
  if (output.rfind('{', 0) == 0) {
    const std::regex key(R"re("(\w+)":)re");
    for (std::sregex_iterator it(output.begin(), output.end(), key), end; it != end; ++it) shape.push_back((*it)[1]);
    return shape;
  }
  std::istringstream lines(output);
  for (std::string line; std::getline(lines, line);) shape.push_back(line.substr(0, line.find(": ")));
  return shape;
}

void ExpectFigures(const FiguresCase& c) {
  SCOPED_TRACE(Joined(c.arguments));
  const Ran ran = RunInProcess(c.arguments);
  EXPECT_EQ(ran.exitCode, c.exitCode);
  EXPECT_EQ(ran.err, c.err);
  const bool json = std::find(c.arguments.begin(), c.arguments.end(), "--json") != c.arguments.end();
  const bool ideal = std::find(c.arguments.begin(), c.arguments.end(), "ideal") != c.arguments.end();
  // A fixed run in the same mode and format supplies the expected names, so a case needs to list
  // only the figures it cares about.
  std::vector<std::string> golden = ideal ? std::vector<std::string>{"ideal", "100", "1000"}
                                          : std::vector<std::string>{"adjusted", "500", "128"};
  if (json) golden.insert(golden.begin(), "--json");
  EXPECT_EQ(Shape(ran.out), Shape(Output(golden)));
  for (const std::string& figure : c.figures) {
    bool found = false;
    // A figure counts only when it stands whole between its separators, so "M: 12" is not found in
    // "M: 128". The search goes on past such partial hits, and both ends of the output count as
    // line ends.
    for (std::size_t at = ran.out.find(figure); at != std::string::npos && !found; at = ran.out.find(figure, at + 1)) {
      const char before = at == 0 ? '\n' : ran.out[at - 1];
      const char after = at + figure.size() < ran.out.size() ? ran.out[at + figure.size()] : '\n';
      found = json ? (before == '{' || before == ',') && (after == ',' || after == '}')
                   : before == '\n' && after == '\n';
    }
    EXPECT_TRUE(found) << figure << " is not in " << ran.out;
  }
}

void ExpectRuns(const CommandCase& c) {
  ExpectRan(c, RunInProcess(c.arguments, c.input), "in-process");
  Launch launch;
  launch.arguments = c.arguments;
  launch.input = c.input;
  if (UnderWine() && RunsOnWindows(launch)) ExpectRan(c, RunBinary(launch), "kvgsize.exe");
}

std::string Joined(const std::vector<std::string>& arguments) {
  std::string joined;
  for (const std::string& argument : arguments) joined += (joined.empty() ? "" : " ") + argument;
  return Escaped(joined);  // the trace must not drive the terminal either
}

const char* CommaLocale() {
  static const char* const found = [] {
    // Copied at once, since a later setlocale may overwrite the returned text, which is needed to
    // restore the locale.
    const std::string before = std::setlocale(LC_ALL, nullptr);
    const bool installed =
        std::setlocale(LC_ALL, "de_DE.UTF-8") != nullptr && std::string(std::localeconv()->decimal_point) == ",";
    std::setlocale(LC_ALL, before.c_str());
    return installed ? "de_DE.UTF-8" : "";
  }();
  return found;
}

}  // namespace kvg::cli::test
