#include "sizing/ideal_sizing.h"

#include <fast_float/fast_float.h>
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "chart_rows.h"
#include "sizing/chip.h"
#include "sizing/number_text.h"

namespace kvg {
namespace {

// A figure of the chart as the double its text reads as, by the conversion
// library alone rather than the reader under test.
double Figure(std::string_view text) {
  double value = 0;
  const auto [end, error] = fast_float::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size()) ADD_FAILURE() << "not a figure: " << text;
  return value;
}

TEST(SizeFromCurrentAndCapacity, ReproducesTheChartsRows) {
  for (const chart::Row& c : chart::kRows) {
    SCOPED_TRACE(std::string(c.name) + ": " + std::string(c.current) + " mA, " + std::string(c.capacity) + " mAh");
    const auto sized = SizeFromCurrentAndCapacity(c.current, c.capacity);
    ASSERT_TRUE(sized);
    EXPECT_EQ(sized->ResistorFromCurrent, Figure(c.resistorFromCurrent));
    EXPECT_EQ(sized->IdealPreScaler, Figure(c.idealPreScaler));
    EXPECT_EQ(sized->PreScalerText, c.preScaler);
    EXPECT_EQ(sized->PreScaler, ReadNumber(c.preScaler));
    EXPECT_EQ(sized->MarkerSlot, c.slot);
    EXPECT_EQ(sized->SenseResistor, Figure(c.senseResistor));
    EXPECT_EQ(sized->ResistorRecomputed, c.slot == 8);
    EXPECT_EQ(sized->ChargeLsb, Figure(c.chargeLsb));
    EXPECT_EQ(sized->FullScaleAcr, Figure(c.fullScaleAcr));
  }
}

TEST(SizeFromCurrentAndCapacity, ShowsItsFiguresAsThePlainTextsOfTheChart) {
  const auto sized = SizeFromCurrentAndCapacity("100", "1000");
  ASSERT_TRUE(sized);
  EXPECT_EQ(NumberText(sized->ResistorFromCurrent), "500");
  EXPECT_EQ(NumberText(sized->SenseResistor), "278.53");
  EXPECT_EQ(NumberText(sized->IdealPreScaler), "229.78");
  EXPECT_EQ(NumberText(sized->ChargeLsb), "15.259");
  EXPECT_EQ(NumberText(sized->FullScaleAcr), "999.99");
}

TEST(SizeIdealProgress, ReachesEveryStageOfTheWholeRecord) {
  for (const chart::Row& c : chart::kRows) {
    SCOPED_TRACE(std::string(c.current) + " mA, " + std::string(c.capacity) + " mAh");
    const IdealProgress progress = SizeIdealProgress(c.current, c.capacity);
    EXPECT_EQ(progress.Reached, IdealStage::ChargeScale);
    EXPECT_FALSE(progress.StoppedBy);

    const auto whole = SizeFromCurrentAndCapacity(c.current, c.capacity);
    ASSERT_TRUE(whole);
    const IdealSizing& s = progress.Figures;
    EXPECT_EQ(s.ResistorFromCurrent, whole->ResistorFromCurrent);
    EXPECT_EQ(s.IdealPreScaler, whole->IdealPreScaler);
    EXPECT_EQ(s.PreScalerText, whole->PreScalerText);
    EXPECT_EQ(s.PreScaler, whole->PreScaler);
    EXPECT_EQ(s.MarkerSlot, whole->MarkerSlot);
    EXPECT_EQ(s.SenseResistor, whole->SenseResistor);
    EXPECT_EQ(s.ResistorRecomputed, whole->ResistorRecomputed);
    EXPECT_EQ(s.ChargeLsb, whole->ChargeLsb);
    EXPECT_EQ(s.FullScaleAcr, whole->FullScaleAcr);
  }
}

// The charge is sized with the chosen step's M: every step's text reads back
// as its own value, so a list holding the ladder's texts can change no figure.
TEST(SizeIdealProgress, SizesTheChargeWithTheChosenStepsM) {
  for (const auto& step : chip::kPreScalerLadder) EXPECT_EQ(ReadNumber(step.text), step.value) << step.text;
  const IdealProgress progress = SizeIdealProgress("100", "1000");
  ASSERT_EQ(progress.Reached, IdealStage::ChargeScale);
  EXPECT_EQ(progress.Figures.PreScalerText, "128");
  EXPECT_EQ(progress.Figures.PreScaler, 128);
  EXPECT_EQ(progress.Figures.ChargeLsb, 15.259);  // 4.25 / 278.53 x 128 / 128, in uAh
}

TEST(SizeFromCurrentAndCapacity, UsesTheUnroundedResistorForTheIdealPreScaler) {
  // 300 mA: 166.666... mOhm unrounded, 166.67 shown. The ideal M from the
  // shown resistor would be 38.31; from the unrounded one it is 38.3.
  const auto resistor = SizeResistorFromCurrent("300");
  ASSERT_TRUE(resistor);
  EXPECT_EQ(resistor->ResistorFromCurrent, 166.67);
  EXPECT_NE(resistor->UnroundedResistor, 166.67);
  const auto ideal = SizeIdealPreScaler(*resistor, "500");
  ASSERT_TRUE(ideal);
  EXPECT_EQ(ideal->IdealPreScaler, 38.3);
}

struct FailureCase {
  const char* current;
  const char* capacity;
  Failure failure;
  IdealStage reached;  // the last stage whose figures stand
};

TEST(SizeFromCurrentAndCapacity, FailsAtTheFormulaThatLeavesTheNumbers) {
  const FailureCase cases[] = {
      {"0.0", "1000", Failure::ResistorFromCurrent, IdealStage::None},  // reads as 0 without being "0"
      {"00", "1000", Failure::ResistorFromCurrent, IdealStage::None},
      {"abc", "1000", Failure::ResistorFromCurrent, IdealStage::None},
      {" 0", "1000", Failure::ResistorFromCurrent, IdealStage::None},
      {" ", "1000", Failure::ResistorFromCurrent, IdealStage::None},
      {"1e999", "1000", Failure::ResistorFromCurrent, IdealStage::None},   // beyond the double range
      {"1e-320", "1000", Failure::ResistorFromCurrent, IdealStage::None},  // 50 / I overflows
      {"100", "1e999", Failure::IdealPreScaler, IdealStage::ResistorFromCurrent},
      {"1e-300", "1e300", Failure::IdealPreScaler, IdealStage::ResistorFromCurrent},  // ideal M overflows
      {"100000000", "1000", Failure::ChargeLsb, IdealStage::PreScaler},  // the resistor rounds to 0
      {"1e7", "6e7", Failure::ChargeLsb, IdealStage::PreScaler},         // slot 8, recomputed resistor rounds to 0
      {"4e307", "1.5e308", Failure::HourBoundary, IdealStage::IdealPreScaler},  // I x 5.5 overflows
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.current) + " mA, " + c.capacity + " mAh");
    const auto sized = SizeFromCurrentAndCapacity(c.current, c.capacity);
    ASSERT_FALSE(sized);
    EXPECT_EQ(sized.failure(), c.failure);

    const IdealProgress progress = SizeIdealProgress(c.current, c.capacity);
    EXPECT_EQ(progress.StoppedBy, c.failure);
    EXPECT_EQ(progress.Reached, c.reached);
    // The figures of the stages not reached are never set.
    const IdealSizing& s = progress.Figures;
    EXPECT_EQ(s.ChargeLsb, 0);
    EXPECT_EQ(s.FullScaleAcr, 0);
    if (c.reached < IdealStage::PreScaler) {
      EXPECT_EQ(s.PreScalerText, "");
    }
    if (c.reached < IdealStage::IdealPreScaler) {
      EXPECT_EQ(s.IdealPreScaler, 0);
    }
  }
}

TEST(SizeIdealProgress, KeepsTheFiguresBeforeTheFailingFormula) {
  // 1e8 mA: 0.0005 mOhm rounds to 0, which the ladder still places; the charge LSB then fails.
  const IdealProgress current = SizeIdealProgress("100000000", "1000");
  EXPECT_EQ(current.Figures.ResistorFromCurrent, 0);
  EXPECT_EQ(current.Figures.IdealPreScaler, 0);
  EXPECT_EQ(current.Figures.PreScalerText, "1");
  EXPECT_EQ(current.Figures.PreScaler, 1);
  EXPECT_EQ(current.Figures.MarkerSlot, 0);
  EXPECT_FALSE(current.Figures.ResistorRecomputed);

  // Slot 8 recomputes the resistor from the capacity before the charge LSB fails.
  const IdealProgress capacity = SizeIdealProgress("1e7", "6e7");
  EXPECT_EQ(capacity.Figures.ResistorFromCurrent, 0.01);
  EXPECT_EQ(capacity.Figures.MarkerSlot, 8);
  EXPECT_TRUE(capacity.Figures.ResistorRecomputed);
  EXPECT_EQ(capacity.Figures.SenseResistor, 0);
  EXPECT_EQ(capacity.Figures.PreScaler, 128);

  const IdealProgress ideal = SizeIdealProgress("100", "1e999");
  EXPECT_EQ(ideal.Figures.ResistorFromCurrent, 500);
}

TEST(SizeFromCurrentAndCapacity, TheSlot8ResistorRoundsToZeroAboveItsBound) {
  // Just under the capacity bound the recomputed resistor still rounds to 0.01.
  const auto below = SizeFromCurrentAndCapacity("1", "5.57e7");
  ASSERT_TRUE(below);
  EXPECT_EQ(below->MarkerSlot, 8);
  EXPECT_EQ(below->SenseResistor, 0.01);
  const auto above = SizeFromCurrentAndCapacity("1", "5.58e7");
  ASSERT_FALSE(above);
  EXPECT_EQ(above.failure(), Failure::ChargeLsb);
}

}  // namespace
}  // namespace kvg
