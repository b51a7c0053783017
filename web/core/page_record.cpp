/*
 * Runs a sizing command and turns its record into the plain fields of a PageRecord. Both entry
 * points pass the command's result straight to one converter, which takes it by value so that the
 * texts can be moved out.
 */
#include "web/core/page_record.h"

#include <utility>

#include "form/commands.h"

namespace kvg {
namespace {

PageRecord ForThePage(form::CommandRecord record) {
  PageRecord page;
  page.stopped = record.stopped;
  page.writes.reserve(record.writes.size());
  for (form::Written& written : record.writes)
    page.writes.push_back({std::string(written.control->name), std::move(written.text)});
  page.markerSlot = record.markerSlot;
  // The width decides for the whole bar: the share is read without a check of its own, so a
  // command must set both or neither.
  if (record.barWidthTwips) {
    page.barReached = true;
    page.barWidthTwips = *record.barWidthTwips;
    page.sharePercent = *record.sharePercent;
    page.barValue = std::move(record.barValue);
    page.barDescription = std::move(record.barDescription);
  }
  // An empty failure means no warning, so the text is passed on only with a trouble.
  if (record.trouble != form::Trouble::None) page.failure = std::move(record.failure);
  page.chartDescription = std::move(record.chartDescription);
  page.announcement = std::move(record.announcement);
  return page;
}

}  // namespace

PageRecord PageIdeal(std::string_view currentText, std::string_view capacityText, double line1X1, double line1X2) {
  return ForThePage(form::IdealCommand(currentText, capacityText, line1X1, line1X2));
}

PageRecord PageAdjusted(std::string_view resistorText, std::string_view preScalerText, std::string_view capacityText,
                        double line1X1, double line1X2) {
  return ForThePage(form::AdjustedCommand(resistorText, preScalerText, capacityText, line1X1, line1X2));
}

}  // namespace kvg
