// The parts a batch is made of: field unquoting, the line reader and the
// worker pool.
#include <gtest/gtest.h>

#include <sched.h>

#include <atomic>
#include <set>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "cli/csv_fields.h"
#include "cli/line_reader.h"
#include "cli/worker_pool.h"

namespace kvg::cli {
namespace {

TEST(SplitFields, UnquotesFieldsAsSpreadsheetsWriteThem) {
  const struct {
    std::string line;
    char separator;
    std::vector<std::string> fields;
  } cases[] = {
      {"100,1000", ',', {"100", "1000"}},
      {"100,\"1000\"", ',', {"100", "1000"}},
      {"\"100\",\"1,000\"", ',', {"100", "1,000"}},  // the separator inside quotes is text
      {"\"a \"\"b\"\"\",c", ',', {"a \"b\"", "c"}},
      {"\"\",", ',', {"", ""}},
      {"1\"2,3", ',', {"1\"2", "3"}},  // a quote inside an unquoted field stays
      {" \"1\",2", ',', {" \"1\"", "2"}},  // only a field that opens with a quote is quoted
      {"100\t\"1000\"", '\t', {"100", "1000"}},
      {"", ',', {""}},
      {"1,2,", ',', {"1", "2", ""}},
  };
  std::vector<std::string> fields;
  for (const auto& c : cases) {
    EXPECT_EQ(SplitFields(c.line, c.separator, fields), "") << c.line;
    EXPECT_EQ(fields, c.fields) << c.line;
  }
  EXPECT_EQ(SplitFields("100,\"1000", ',', fields), "a quoted field is not closed on its line");
  EXPECT_EQ(SplitFields("\"100\"0,1", ',', fields), "a quoted field is followed by text before the next separator");
}

// Hands out its pieces one Read at a time, and is ready only while a piece
// is marked so: the feed of a script that writes and then waits.
class ScriptedInput final : public Input {
 public:
  struct Piece {
    std::string bytes;
    bool readyAfter;  // whether more is ready once this piece is read
  };
  explicit ScriptedInput(std::vector<Piece> pieces) : pieces_(std::move(pieces)) {}
  std::size_t Read(char* to, std::size_t size) override {
    if (next_ == pieces_.size()) return 0;
    const std::string& bytes = pieces_[next_].bytes;
    EXPECT_LE(bytes.size(), size);
    bytes.copy(to, size);
    ++next_;
    return bytes.size();
  }
  bool Ready() override { return next_ == 0 || next_ == pieces_.size() || pieces_[next_ - 1].readyAfter; }
  std::size_t reads() const { return next_; }

 private:
  std::vector<Piece> pieces_;
  std::size_t next_ = 0;
};

TEST(LineReader, GivesLinesAndDropsTooLongOnesWhole) {
  const std::string longLine(200'000, 'x');  // spans several buffer fills
  const std::string input = "100,1000\n" + longLine + "\n\n12345\nlast";
  TextInput in(input);
  LineReader reader(in, 5);
  std::string text;
  EXPECT_EQ(reader.Next(text), LineReader::Got::TooLong);  // "100,1000" is 8 bytes, beyond 5
  EXPECT_EQ(reader.Next(text), LineReader::Got::TooLong);
  EXPECT_EQ(text, "");
  EXPECT_EQ(reader.Next(text), LineReader::Got::Line);
  EXPECT_EQ(reader.Next(text), LineReader::Got::Line);
  EXPECT_EQ(text, "12345");  // exactly the bound
  EXPECT_EQ(reader.Next(text), LineReader::Got::Line);
  EXPECT_EQ(text, "12345last");  // the last line needs no newline
  EXPECT_EQ(reader.Next(text), LineReader::Got::End);
  EXPECT_EQ(reader.Next(text), LineReader::Got::End);
}

TEST(LineReader, WouldWaitOnlyWhenTheNextLineHasNotArrived) {
  ScriptedInput in({{"1,2\n3,4\n5,", false}, {"6\n", true}, {"7,8\n", false}});
  LineReader reader(in, 100);
  std::string text;
  ASSERT_EQ(reader.Next(text), LineReader::Got::Line);
  EXPECT_FALSE(reader.WouldWait());  // "3,4" is whole in the buffer
  ASSERT_EQ(reader.Next(text), LineReader::Got::Line);
  EXPECT_TRUE(reader.WouldWait());  // only half of "5,6" has come, and nothing more is ready
  EXPECT_EQ(in.reads(), 1u);
  ASSERT_EQ(reader.Next(text), LineReader::Got::Line);
  EXPECT_EQ(text, "1,23,45,6");
  EXPECT_FALSE(reader.WouldWait());  // the input says more is ready
  ASSERT_EQ(reader.Next(text), LineReader::Got::Line);
  EXPECT_FALSE(reader.WouldWait());  // at the end: reading would not wait
  EXPECT_EQ(reader.Next(text), LineReader::Got::End);
}

TEST(WorkerPool, RunsEveryTaskOnceOnTheHelpersAndTheCaller) {
  WorkerPool pool(3);
  ASSERT_EQ(pool.Workers(), 4u);
  for (int round = 0; round < 50; ++round) {  // the same threads serve every run
    std::vector<std::atomic<int>> calls(97);
    pool.Run(calls.size(), [&](std::size_t k) { ++calls[k]; });
    for (std::size_t k = 0; k < calls.size(); ++k) ASSERT_EQ(calls[k], 1) << "round " << round << ", task " << k;
  }
}

TEST(WorkerPool, WithoutHelpersWorksOnTheCallingThread) {
  WorkerPool pool(0);
  EXPECT_EQ(pool.Workers(), 1u);
  std::set<std::thread::id> threads;
  pool.Run(10, [&](std::size_t) { threads.insert(std::this_thread::get_id()); });
  EXPECT_EQ(threads, std::set<std::thread::id>{std::this_thread::get_id()});
}

TEST(WorkerPool, PassesATasksExceptionToTheCallerAndGoesOn) {
  WorkerPool pool(2);
  std::atomic<int> done = 0;
  const auto failing = [&](std::size_t k) {
    if (k == 5) throw std::runtime_error("task 5");
    ++done;
  };
  EXPECT_THROW(pool.Run(20, failing), std::runtime_error);
  EXPECT_EQ(done, 19);  // the other tasks still ran
  done = 0;
  pool.Run(20, [&](std::size_t) { ++done; });
  EXPECT_EQ(done, 20);
}

TEST(UsableCpus, FollowsTheAffinityMask) {
  cpu_set_t before;
  ASSERT_EQ(sched_getaffinity(0, sizeof before, &before), 0);
  cpu_set_t one;
  CPU_ZERO(&one);
  for (int cpu = 0; cpu < CPU_SETSIZE; ++cpu) {
    if (CPU_ISSET(cpu, &before)) {
      CPU_SET(cpu, &one);  // as `taskset -c` with one CPU
      break;
    }
  }
  ASSERT_EQ(sched_setaffinity(0, sizeof one, &one), 0);
  const unsigned pinned = UsableCpus();
  ASSERT_EQ(sched_setaffinity(0, sizeof before, &before), 0);
  EXPECT_EQ(pinned, 1u);
  EXPECT_EQ(UsableCpus(), static_cast<unsigned>(CPU_COUNT(&before)));
}

}  // namespace
}  // namespace kvg::cli
