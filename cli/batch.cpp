/*
 * Answers a stream of input lines, block by block, with output line N standing beside input line
 * N. RunBatch gathers a block and hands it to SizeBlock, which cuts it into stretches and sizes
 * them on the calling thread or on a pool kept from block to block. Each stretch writes to buffers
 * of its own, joined in input order once all are done. A line that fails leaves a placeholder or
 * its record and a message, and the run goes on; a read error ends it after the lines already
 * gathered are answered.
 */
#include "cli/batch.h"

#include <algorithm>
#include <charconv>
#include <optional>
#include <ostream>
#include <sstream>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

#include "cli/answer.h"
#include "cli/csv_fields.h"
#include "cli/exit_code.h"
#include "cli/report.h"
#include "cli/worker_pool.h"
#include "form/json_text.h"

namespace kvg::cli {
namespace {

// A block closes at whichever limit is met first. Both are tested before a line is read, so the
// last line may carry the text past kBlockBytes.
constexpr std::size_t kBlockLines = 16384;
constexpr std::size_t kBlockBytes = 4 * 1024 * 1024;
// Below this many lines a stretch is not worth a thread's wake-up.
constexpr std::size_t kLinesPerStretch = 256;
constexpr std::size_t kStretchesPerWorker = 4;
// JSON writing is most of the work and stops gaining beyond this many threads.
constexpr unsigned kMostWorkers = 8;
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

// The lines of one block, stored one after another in one text.
struct Block {
  // Offsets, not views: the text may move in memory as later lines are added to it.
  struct Line {
    std::size_t begin = 0, size = 0;
    bool tooLong = false;
  };
  std::string text;
  std::vector<Line> lines;
  long firstNumber = 1;

  std::string_view At(std::size_t i) const { return std::string_view(text).substr(lines[i].begin, lines[i].size); }
};

std::string_view WithoutCr(std::string_view line) {
  if (!line.empty() && line.back() == '\r') line.remove_suffix(1);  // spreadsheets write CRLF
  return line;
}

// One tab anywhere makes the comma ordinary text, so "1,5", a tab and "1000" are split at the tab
// alone.
char SeparatorOf(std::string_view line) { return line.find('\t') != std::string_view::npos ? '\t' : ','; }

Reply SizeLine(Mode mode, std::string_view line, std::vector<std::string>& fields, std::vector<std::string>& hidden) {
  // Cleared first, since a line refused before Size is called would otherwise repeat the warnings
  // of the line before it.
  hidden.clear();
  const std::string_view trouble = SplitFields(line, SeparatorOf(line), fields);
  if (!trouble.empty()) return Refusal{kBadUsage, std::string(trouble)};
  if (fields.size() != 2) return Refusal{kBadUsage, "expected " + Both(mode) + " separated by a tab or a comma"};
  return Size(mode, fields[0], fields[1], &hidden);
}

int AnswerPartsLine(const PartsSettings& parts, bool json, std::string_view line, std::vector<std::string>& fields,
                    std::ostream& out, std::ostream& err, std::string_view where) {
  std::string_view trouble = SplitFields(line, SeparatorOf(line), fields);
  if (trouble.empty() && fields.size() != 2) trouble = "expected CURRENT and CAPACITY separated by a tab or a comma";
  if (!trouble.empty()) {
    Say(err, where, trouble);
    return kBadUsage;
  }
  return AnswerParts(parts, fields[0], fields[1], json ? Format::Json : Format::Row, out, err, where);
}

// The header line keeps its place in the output: as it is in rows, and as
// an array of its column names in JSON, so every output line stays JSON.
void EchoHeader(std::string_view line, bool json, std::vector<std::string>& fields, std::ostream& out) {
  if (!json) {
    out << line << '\n';
    return;
  }
  // A header that cannot be split still yields one JSON line: an array holding the whole line as
  // its only name.
  if (!SplitFields(line, SeparatorOf(line), fields).empty()) fields.assign(1, std::string(line));
  std::string written;
  form::AppendJsonStrings(written, fields, form::JsonDialect::Kvgsize);
  out << written << '\n';
}

// "line N: ", written into `text` at no cost of its own: most lines never need it.
std::string_view Where(long number, char (&text)[32]) {
  constexpr std::string_view kLine = "line ";
  kLine.copy(text, kLine.size());
  char* end = std::to_chars(text + kLine.size(), text + sizeof text - 2, number).ptr;
  *end++ = ':';
  *end++ = ' ';
  return std::string_view(text, static_cast<std::size_t>(end - text));
}

struct Stretch {
  std::ostringstream out, err;
  int status = kSuccess;
};

void SizeStretch(const BatchOptions& options, const Block& block, std::size_t first, std::size_t end,
                 Stretch& stretch) {
  RecordWriter writer(options.json ? Format::Json : Format::Row);
  std::vector<std::string> fields;
  std::vector<std::string> hidden;
  const char* const failed = options.json ? "null\n" : "\n";  // keeps output line N beside input line N
  char whereText[32];
  for (std::size_t i = first; i < end; ++i) {
    const long number = block.firstNumber + static_cast<long>(i);
    const std::string_view where = Where(number, whereText);
    if (block.lines[i].tooLong) {
      Say(stretch.err, where, "the line is longer than " + std::to_string(kLongestLine) + " bytes; it is not sized");
      stretch.out << failed;
      stretch.status = kFailure;
      continue;
    }
    std::string_view line = WithoutCr(block.At(i));
    // The mark is removed before the header or the fields are looked at, so it ends up neither in
    // the echoed header nor in the first number.
    if (number == 1 && line.substr(0, kByteOrderMark.size()) == kByteOrderMark) {
      line.remove_prefix(kByteOrderMark.size());
    }
    if (number == 1 && options.header) {
      EchoHeader(line, options.json, fields, stretch.out);
      continue;
    }
    if (options.parts) {
      // Every code but kSuccess gets the placeholder here, so AnswerParts must have written
      // nothing to `out` when it fails, or the later lines would shift.
      if (AnswerPartsLine(*options.parts, options.json, line, fields, stretch.out, stretch.err, where) == kSuccess) {
        continue;
      }
      stretch.out << failed;
      stretch.status = kFailure;
      continue;
    }
    const Reply reply = SizeLine(options.mode, line, fields, hidden);
    WarnOfHidden(stretch.err, where, hidden);
    if (Answer(reply, writer, stretch.out, stretch.err, where) == kSuccess) continue;
    // Only a refusal left no record. An ideal report without a capacity share has its line
    // already, and a placeholder would add a second one.
    if (std::holds_alternative<Refusal>(reply)) stretch.out << failed;
    stretch.status = kFailure;
  }
}

// Sizes the block on the pool, started the first time a block is worth it.
int SizeBlock(const BatchOptions& options, const Block& block, std::optional<WorkerPool>& pool, std::ostream& out,
              std::ostream& err) {
  const std::size_t count = block.lines.size();
  std::size_t stretches = 1;
  if (count >= 2 * kLinesPerStretch) {
    if (!pool) pool.emplace(std::min(UsableCpus(), kMostWorkers) - 1);
    // More stretches than workers, so that a worker the machine holds up delays no one.
    stretches = std::min<std::size_t>(kStretchesPerWorker * pool->Workers(), count / kLinesPerStretch);
  }
  // Rounded up so that no line is left over: 1000 lines on 8 workers make min(32, 1000 / 256) = 3
  // stretches of 334, 334 and 332 lines, the last cut short by the min below.
  const std::size_t perStretch = (count + stretches - 1) / stretches;
  std::vector<Stretch> sized(stretches);
  const auto size = [&](std::size_t k) {
    // Task k touches only sized[k], and the vector is not resized while tasks run, so no lock is
    // needed.
    SizeStretch(options, block, k * perStretch, std::min(count, (k + 1) * perStretch), sized[k]);
  };
  if (stretches == 1) {
    size(0);
  } else {
    pool->Run(stretches, size);
  }
  int status = kSuccess;
  // Joined by index, not by finishing time, which keeps the order of the input.
  for (Stretch& stretch : sized) {
    out << stretch.out.view();
    err << stretch.err.view();
    if (stretch.status != kSuccess) status = stretch.status;
  }
  out.flush();  // whoever waits for these lines gets them now
  return status;
}

}  // namespace

int RunBatch(const BatchOptions& options, Input& in, std::ostream& out, std::ostream& err) {
  LineReader reader(in, kLongestLine);
  std::optional<WorkerPool> pool;
  std::optional<std::system_error> readError;
  int status = kSuccess;
  Block block;
  for (bool ended = false; !ended && !readError;) {
    // Adds the size of the block just answered, so it must come before the clear; on the first
    // pass it adds 0.
    block.firstNumber += static_cast<long>(block.lines.size());
    block.text.clear();
    block.lines.clear();
    try {
      while (block.lines.size() < kBlockLines && block.text.size() < kBlockBytes) {
        const std::size_t begin = block.text.size();
        const LineReader::Got got = reader.Next(block.text);
        if (got == LineReader::Got::End) {
          ended = true;
          break;
        }
        // An empty line is stored too, with size 0, and so keeps its number and its place in the
        // output.
        block.lines.push_back({begin, block.text.size() - begin, got == LineReader::Got::TooLong});
        // A short block is answered now rather than held back until more input arrives.
        if (reader.WouldWait()) break;
      }
    } catch (const std::system_error& error) {
      // Kept for later instead of returned, so the complete lines of this block are still
      // answered; a line cut off by the error has no entry and is not sized.
      readError = error;
    } catch (const std::bad_alloc&) {
      readError = std::system_error(std::make_error_code(std::errc::not_enough_memory));
    }
    if (block.lines.empty()) continue;
    if (SizeBlock(options, block, pool, out, err) != kSuccess) status = kFailure;
  }
  if (readError) {
    Say(err, "", "error reading standard input: " + readError->code().message());
    return kFailure;
  }
  return status;
}

}  // namespace kvg::cli
