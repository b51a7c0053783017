// The page's data: the layout, the box texts and the arrow descriptions, for
// the page's script and for the browser tests.
#include <string>

#include <nlohmann/json.hpp>

#include "form/box_texts.h"
#include "form/descriptions.h"
#include "page_layout.h"

namespace kvg::web {

// Flattens the shared form tables into one JSON text: arrays for controls, lines, arrow names and
// menu items are built first, then copied into a single object beside the scalar facts. Positions
// stay in twips, so a reader divides by twipsPerPixel to get pixels. The ordered JSON type keeps
// keys in insertion order, where the plain one would sort them.
std::string FormJson() {
  using nlohmann::ordered_json;
  ordered_json controls = ordered_json::array();
  for (const form::Control* c : form::kControls)
    controls.push_back(ordered_json{{"name", c->name}, {"kind", KindName(c->kind)}, {"left", c->rect.left}, {"top", c->rect.top},
                        {"width", c->rect.width}, {"height", c->rect.height}, {"text", c->text},
                        {"shown", c->shown}, {"frame", c->frame}});
  ordered_json lines = ordered_json::array();
  const auto line = [&](const Segment& s) {
    // The names match the ids LinesSvg writes; an arrow's is its array, an underscore and its
    // slot, so slot 2 ends in "_2". Scale lines are all shown, arrows only in the starting slot.
    lines.push_back(ordered_json{{"name", s.name}, {"x1", s.x1}, {"y1", s.y1}, {"x2", s.x2}, {"y2", s.y2}, {"shown", s.shown}});
  };
  ForEachScaleLine(line);
  ForEachArrowLine(line);
  ordered_json arrays = ordered_json::array();
  for (const form::ArrowPart& part : form::kArrowParts) arrays.push_back(part.array);
  ordered_json menu = ordered_json::array();
  for (const form::MenuItem* item : form::kMenu) menu.push_back(ordered_json{{"name", item->name}});

  // A braced list becomes an object only while each entry is a pair starting with a string; any
  // other entry turns it into an array.
  const ordered_json data = {
      {"title", form::kWindowTitle},
      {"twipsPerPixel", form::kTwipsPerPixel},
      {"client", {{"width", form::kClientWidth}, {"height", form::kClientHeight}}},
      {"controls", controls},
      {"lines", lines},
      {"linePixels", form::kLinePixels},
      {"arrowArrays", arrays},
      {"scaleLine", form::kLine1.name},
      {"markerSlots", chip::kMarkerSlots},
      {"noPrescalerYet", form::kNoPrescalerYet},
      {"chart", form::kImage1.name},
      {"chartName", form::kImage1.accessibleName},
      {"bar", form::kBattCapBarShape.name},
      {"preScalerList", form::kPreSclrComb.name},
      {"preScalerAtLoad", form::kPreScalerAtLoad},
      {"menu", menu},
      {"boxes",
       {{form::kMnuEquationsItem.name,
         {{"title", form::kEquationsTitle}, {"text", form::JoinLines(form::kEquationsLines)}}},
        {form::kMnuHelpItem.name, {{"title", form::kHelpTitle}, {"text", form::JoinLines(form::kHelpLines)}}}}},
  };
  // dump throws on text that is not valid UTF-8.
  return data.dump(1) + "\n";
}

}  // namespace kvg::web
