// What one Calculate costs with a megabyte in a box: from setting the text
// until every caption is written, then again with the window painted.
// Runs offscreen unless QT_QPA_PLATFORM says otherwise.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <string>

#include "sizing/ideal_sizing.h"
#include "bench/window_bench_main.h"
#include "window/form1.h"
#include "window/message_box.h"

namespace {

constexpr int kMegabyte = 1 << 20;

QString Digits(int count) {
  QString text(count, Qt::Uninitialized);
  for (int i = 0; i < count; ++i) text[i] = QLatin1Char(static_cast<char>('0' + (i * 7 + 3) % 10));
  return text;
}

QString Junk(int count) {
  const QString piece = QStringLiteral("mAh e+ 1,5 \u00b5\u0663 nan ");
  return piece.repeated(count / piece.size() + 1).left(count);
}

struct LongInput {
  const char* box;  // which box gets the long text; the other holds `other`
  QString text;
  QString other;
  bool warns;
};

LongInput Input(int kind) {
  switch (kind) {
    case 0: return {"BattCapTxt", QStringLiteral("1") + QString(1'000'000, QLatin1Char('0')), "100", true};
    case 1: return {"BattCapTxt", QStringLiteral("1000.") + Digits(kMegabyte - 5), "100", false};
    case 2: return {"ImaxTxt", QStringLiteral("100.") + Digits(kMegabyte - 4), "1000", false};
    case 3: return {"ImaxTxt", QStringLiteral("100mA") + Junk(kMegabyte - 5), "1000", false};
    default: return {"ImaxTxt", QStringLiteral("100"), "1000", false};
  }
}

const char* const kInputNames[] = {"capacity: 1 and a million zeros (warns)", "capacity: 1000. and a MB of digits",
                                   "current: 100. and a MB of digits", "current: 100mA and a MB of junk",
                                   "short texts: 100 mA, 1000 mAh"};

// range(0): the input above. range(1): 0 times setting the text and the
// Calculate, 1 the same and painting the window, 2 the Calculate alone with
// the text already in its box.
void BM_CalculateWithLongInput(benchmark::State& state) {
  const LongInput input = Input(static_cast<int>(state.range(0)));
  const bool paint = state.range(1) == 1;
  const bool typedBefore = state.range(1) == 2;
  state.SetLabel(kInputNames[state.range(0)]);

  int boxes = 0;
  kvg::SetMessageBoxHook([&boxes](QWidget*, const kvg::MessageBoxRequest&) { ++boxes; });
  kvg::Form1 form;
  form.show();
  QApplication::processEvents();
  auto* longBox = form.findChild<QLineEdit*>(QString::fromLatin1(input.box));
  const bool longIsCurrent = QLatin1String(input.box) == QLatin1String("ImaxTxt");
  auto* otherBox = form.findChild<QLineEdit*>(QString::fromLatin1(longIsCurrent ? "BattCapTxt" : "ImaxTxt"));
  auto* calculate = form.findChild<QPushButton*>(QStringLiteral("Calc1Btn"));
  auto* resistor = form.findChild<QLabel*>(QStringLiteral("SnsRCalcLbl"));
  otherBox->setText(input.other);

  for (auto _ : state) {
    state.PauseTiming();
    longBox->clear();
    resistor->clear();
    if (typedBefore) longBox->setText(input.text);
    QApplication::processEvents();
    boxes = 0;
    state.ResumeTiming();

    if (!typedBefore) longBox->setText(input.text);
    calculate->click();
    if (paint) benchmark::DoNotOptimize(form.grab());
  }

  if (boxes != (input.warns ? 1 : 0) || resistor->text().isEmpty()) {
    state.SkipWithError("the Calculate did not end as expected");
  }
  state.counters["chars"] = static_cast<double>(input.text.size());
  kvg::SetMessageBoxHook({});
}
// The untimed set-up costs as much as the timed part: a fixed count keeps a run short.
BENCHMARK(BM_CalculateWithLongInput)
    ->ArgsProduct({{0, 1, 2, 3}, {0, 1, 2}})
    ->ArgNames({"input", "timed"})
    ->Iterations(5)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CalculateWithLongInput)
    ->ArgsProduct({{4}, {0, 1, 2}})
    ->ArgNames({"input", "timed"})
    ->Unit(benchmark::kMillisecond);

// The sizing core alone on the same texts, to tell its share from the window's.
void BM_SizeLongText(benchmark::State& state) {
  const LongInput input = Input(static_cast<int>(state.range(0)));
  state.SetLabel(kInputNames[state.range(0)]);
  const std::string longText = input.text.toStdString();
  const std::string other = input.other.toStdString();
  const bool longIsCurrent = QLatin1String(input.box) == QLatin1String("ImaxTxt");
  for (auto _ : state) {
    benchmark::DoNotOptimize(longIsCurrent ? kvg::SizeFromCurrentAndCapacity(longText, other)
                                           : kvg::SizeFromCurrentAndCapacity(other, longText));
  }
}
BENCHMARK(BM_SizeLongText)->DenseRange(0, 3)->ArgName("input")->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) { return kvg::bench::RunWindowBenchmarks(argc, argv); }
