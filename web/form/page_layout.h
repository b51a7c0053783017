// What the page's three generators share: CSS pixels from twips, the names of
// the control kinds, and the groups the page lays its controls out in.
// Each group is a run of the shared table's drawing order, which is also the
// reading order; the narrow layout stacks the groups in one column:
//   kGroups[0] runs from Label1 to Calc1Btn, the inputs and Calculate.
#pragma once

#include <array>
#include <cstdio>
#include <string>
#include <string_view>

#include "form/layout.h"

namespace kvg::web {

inline std::string Number(double value) {
  char text[32];
  std::snprintf(text, sizeof text, "%.6g", value);
  return text;
}

inline std::string Px(int twips) { return Number(static_cast<double>(twips) / form::kTwipsPerPixel); }

// Where the window and its frame fit: the client area and the window's border.
inline constexpr int kWindowBorderPixels = 1;
inline constexpr double kWindowFits = form::kClientWidth / form::kTwipsPerPixel + 2 * kWindowBorderPixels;
// The one column's room on either side of the controls.
inline constexpr int kColumnPaddingPixels = 12;

inline std::string_view KindName(form::Kind kind) {
  switch (kind) {
    case form::Kind::Label: return "label";
    case form::Kind::TextBox: return "textbox";
    case form::Kind::Button: return "button";
    case form::Kind::List: return "list";
    case form::Kind::Frame: return "frame";
    case form::Kind::Picture: return "picture";
    case form::Kind::Shape: return "shape";
  }
  return "";
}

// A rectangle in twips that a group's lines are drawn in, as one picture.
struct Region {
  int left, top, right, bottom;
  int width() const { return right - left; }
  int height() const { return bottom - top; }
};

enum class Flow {
  Column,  // its controls one under another
  Scale,   // a caption over the bar, its lines and its scale labels, all along the register's span
  Picture, // the chart with the logo and the arrows on it, scaled as one picture
};

struct Group {
  std::string_view name;
  const form::Control* first;  // the group runs from here to the next group's first control
  Flow flow = Flow::Column;
};

inline constexpr std::array<Group, 6> kGroups = {{
    {"inputs", &form::kLabel1},
    {"results", &form::kLabel12},
    {"scale", &form::kBattCapLbl, Flow::Scale},
    {"chart", &form::kImage1, Flow::Picture},
    {"version", &form::kLabel16},
    {"hidden", &form::kPreSclrLbl},
}};

// The scale's lines span the register from Line1's ends, its ticks rising above.
inline constexpr Region kScaleRegion{form::kLine1.x1, form::kLine8.y1, form::kLine1.x2, form::kLine1.y1};
// The chart and the arrows over it: from the shafts' top to the chart's bottom.
inline constexpr Region kChartRegion{form::kImage1.rect.left, form::kArrowParts[0].y,
                                     form::kImage1.rect.left + form::kImage1.rect.width,
                                     form::kImage1.rect.top + form::kImage1.rect.height};

// The group each control of the table belongs to (the frame's labels go with
// the frame); nullptr for none, which the generator refuses.
inline const Group* GroupOf(const form::Control& control) {
  const Group* group = nullptr;
  for (const form::Control* c : form::kControls) {
    for (const Group& g : kGroups)
      if (c == g.first) group = &g;
    if (c == &control) return group;
  }
  return nullptr;
}

// A line of the scale or of an arrow, in twips.
struct Segment {
  std::string name;
  int x1, y1, x2, y2;
  bool shown;
};

template <typename Visit>
void ForEachScaleLine(Visit visit) {
  for (const form::Line* line : form::kScaleLines) visit(Segment{std::string(line->name), line->x1, line->y1, line->x2, line->y2, true});
}

template <typename Visit>
void ForEachArrowLine(Visit visit) {
  for (int slot = 0; slot < chip::kMarkerSlots; ++slot) {
    const int x = form::kMarkerX[static_cast<std::size_t>(slot)];
    for (const form::ArrowPart& part : form::kArrowParts)
      visit(Segment{std::string(part.array) + "_" + std::to_string(slot), x, form::kArrowTipY, x + part.dx, part.y,
                    slot == form::kMarkerShownAtStart});
  }
}

std::string WindowHtml();
std::string WindowCss();
std::string FormJson();

}  // namespace kvg::web
