// What the window costs: building Form1, and one Calculate click from typed
// texts to every figure shown, with and without the repaint. Runs on the
// offscreen platform unless QT_QPA_PLATFORM names another.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QtGlobal>
#include <memory>

#include "bench/window_bench_main.h"
#include "window/form1.h"

namespace {

// Two typed inputs that change every figure, the list, the arrow and the bar,
// so no click finds its captions already in place.
struct Typed {
  const char* current;
  const char* capacity;
  const char* resistorCaption;  // what SnsRCalcLbl and ACRLbl must read afterwards
  const char* acrCaption;
};
constexpr Typed kInputs[] = {
    {"100", "1000", "Sense Resistor (mOhm): 278.53", "Actual Full Scale ACR (mAh): 999.99"},
    {"500", "100", "Sense Resistor (mOhm): 100", "Actual Full Scale ACR (mAh): 174.08"},
};

void BM_ConstructForm1(benchmark::State& state) {
  for (auto _ : state) {
    auto form = std::make_unique<kvg::Form1>();
    benchmark::DoNotOptimize(form.get());
    state.PauseTiming();
    form.reset();
    QCoreApplication::processEvents();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_ConstructForm1)->Unit(benchmark::kMicrosecond);

// Built, shown and drawn for the first time, as at start-up.
void BM_ConstructShowAndPaintForm1(benchmark::State& state) {
  for (auto _ : state) {
    auto form = std::make_unique<kvg::Form1>();
    form->show();
    QCoreApplication::processEvents();
    benchmark::DoNotOptimize(form->grab());
    state.PauseTiming();
    form.reset();
    QCoreApplication::processEvents();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_ConstructShowAndPaintForm1)->Unit(benchmark::kMicrosecond);

enum class Repaint { None, Forced, Grab, EventLoop };

void BM_CalculateClick(benchmark::State& state, Repaint repaint) {
  kvg::Form1 form;
  form.show();
  QCoreApplication::processEvents();
  auto* current = form.findChild<QLineEdit*>(QStringLiteral("ImaxTxt"));
  auto* capacity = form.findChild<QLineEdit*>(QStringLiteral("BattCapTxt"));
  auto* calculate = form.findChild<QPushButton*>(QStringLiteral("Calc1Btn"));
  auto* resistor = form.findChild<QLabel*>(QStringLiteral("SnsRCalcLbl"));
  auto* acr = form.findChild<QLabel*>(QStringLiteral("ACRLbl"));
  if (!current || !capacity || !calculate || !resistor || !acr) {
    state.SkipWithError("a control is missing");
    return;
  }

  std::size_t next = 0;
  for (auto _ : state) {
    state.PauseTiming();
    const Typed& typed = kInputs[next];
    next = (next + 1) % std::size(kInputs);
    current->setText(QString::fromLatin1(typed.current));
    capacity->setText(QString::fromLatin1(typed.capacity));
    // The boxes and the last click are drawn before the clock runs.
    QCoreApplication::processEvents();
    state.ResumeTiming();

    calculate->click();
    switch (repaint) {
      case Repaint::None: break;
      case Repaint::Forced: form.repaint(); break;
      case Repaint::Grab: benchmark::DoNotOptimize(form.grab()); break;
      case Repaint::EventLoop: QCoreApplication::processEvents(); break;
    }

    if (resistor->text() != QString::fromLatin1(typed.resistorCaption) ||
        acr->text() != QString::fromLatin1(typed.acrCaption)) {
      state.SkipWithError("the click did not show the expected figures");
      break;
    }
  }
}
BENCHMARK_CAPTURE(BM_CalculateClick, no_repaint, Repaint::None)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_CalculateClick, forced_repaint, Repaint::Forced)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_CalculateClick, grab, Repaint::Grab)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_CalculateClick, event_loop_repaint, Repaint::EventLoop)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) { return kvg::bench::RunWindowBenchmarks(argc, argv); }
