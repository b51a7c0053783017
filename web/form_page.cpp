// Writes the web page's share of the window's facts, from the same table the
// Qt window builds itself from:
//   window.html  the menu bar and the client area, every control absolutely
//                placed in CSS pixels (twips / 15);
//   window.css   the fonts, the bar's colour and the line width;
//   form.json    the layout, the box texts and the arrow descriptions, for the
//                page's script and for the browser tests.
// Usage: kvg_web_form OUTPUT_FOLDER
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <string_view>

#include "form/box_texts.h"
#include "form/descriptions.h"
#include "form/input_limits.h"
#include "form/layout.h"
#include "sizing/chip.h"

namespace {

using namespace kvg;
using form::Control;
using form::Kind;

// Divides by 15 twips to the pixel and prints with %g, which drops trailing zeros and keeps six
// significant digits: 120 twips give "8", 100 give "6.66667".
std::string Px(int twips) {
  char text[32];
  std::snprintf(text, sizeof text, "%g", static_cast<double>(twips) / form::kTwipsPerPixel);
  return text;
}

// Escapes one character at a time, so the ampersand of an entity it has just written is not
// escaped again. Double quotes are covered, so the result fits element text and double-quoted
// attributes, but not single-quoted ones.
std::string Html(std::string_view text) {
  std::string out;
  for (const char c : text) {
    switch (c) {
      case '&': out += "&amp;"; break;
      case '<': out += "&lt;"; break;
      case '>': out += "&gt;"; break;
      case '"': out += "&quot;"; break;
      default: out += c;
    }
  }
  return out;
}

// Returns the text with its surrounding quotes, so callers stream it as a complete JSON string.
// Bytes of 0x80 and above pass through unchanged.
std::string Json(std::string_view text) {
  std::string out = "\"";
  for (const char c : text) {
    switch (c) {
      case '"': out += "\\\""; break;
      case '\\': out += "\\\\"; break;
      case '\r': out += "\\r"; break;
      case '\n': out += "\\n"; break;
      default:
        if (static_cast<unsigned char>(c) < 0x20) {
          char escaped[8];
          std::snprintf(escaped, sizeof escaped, "\\u%04x", c);
          out += escaped;
        } else {
          out += c;
        }
    }
  }
  return out + "\"";
}

// The leading blank lets Common append the class straight after the kind. WindowCss styles b12,
// b12u and b975 by these same names, so change them together.
std::string_view FontClass(form::Font font) {
  switch (font) {
    case form::Font::Bold12: return " b12";
    case form::Font::Bold12Underlined: return " b12u";
    case form::Font::Bold975: return " b975";
    case form::Font::Default: return " default";
    default: return "";
  }
}

std::string_view AlignClass(form::Align align) {
  switch (align) {
    case form::Align::Left: return " left";
    case form::Align::Right: return " right";
    case form::Align::Centre: return " centre";
    default: return "";
  }
}

// The word serves both as a CSS class in window.html and as the "kind" value in form.json, so a
// renamed kind changes both files.
std::string_view KindName(Kind kind) {
  switch (kind) {
    case Kind::Label: return "label";
    case Kind::TextBox: return "textbox";
    case Kind::Button: return "button";
    case Kind::List: return "list";
    case Kind::Frame: return "frame";
    case Kind::Picture: return "picture";
    case Kind::Shape: return "shape";
  }
  return "";
}

// The attributes every control shares: id, classes, place, start state.
std::string Common(const Control& c) {
  // The string starts with a blank and goes straight after the tag name. Control names are written
  // unescaped here and in the other ids, so they must hold no quotes or markup characters.
  std::ostringstream out;
  out << " id=\"" << c.name << "\" class=\"c " << KindName(c.kind) << FontClass(c.font) << AlignClass(c.align)
      << "\" style=\"left:" << Px(c.rect.left) << "px;top:" << Px(c.rect.top) << "px;width:" << Px(c.rect.width)
      << "px;height:" << Px(c.rect.height) << "px\"";
  if (!c.shown) out << " hidden";
  if (!c.enabled) {
    // HTML gives disabled a meaning only on form elements; a label, picture, frame or shape
    // carries data-disabled instead, which has no effect of its own in the browser.
    const bool formControl = c.kind == Kind::TextBox || c.kind == Kind::Button || c.kind == Kind::List;
    out << (formControl ? " disabled" : " data-disabled");
  }
  return out.str();
}

std::string ControlHtml(const Control& c) {
  std::ostringstream out;
  switch (c.kind) {
    // A label with a buddy becomes a real label element, so a click on it goes to the control
    // whose id is the buddy's name; the others are plain divs.
    case Kind::Label:
      if (!c.buddy.empty())
        out << "<label" << Common(c) << " for=\"" << c.buddy << "\">" << Html(c.text) << "</label>";
      else
        out << "<div" << Common(c) << ">" << Html(c.text) << "</div>";
      break;
    case Kind::TextBox:
      out << "<input" << Common(c) << " type=\"text\" maxlength=\"" << input::kMaxTextLength
          << "\" autocomplete=\"off\" spellcheck=\"false\"" << (c.locked ? " readonly" : "") << ">";
      break;
    case Kind::Button:
      out << "<button" << Common(c) << " type=\"button\">" << Html(c.text) << "</button>";
      break;
    case Kind::List:
      out << "<select" << Common(c) << ">";
      for (const chip::PreScalerStep& step : chip::kPreScalerLadder)
        out << "<option>" << Html(step.text) << "</option>";
      out << "</select>";
      break;
    // The browser picks the second picture on dense screens, while the fixed width and height keep
    // both at the same size on the page.
    case Kind::Picture:
      out << "<img" << Common(c) << " src=\"" << c.picture << "\" srcset=\"" << c.picture << " 1x, " << c.picture2x
          << " 2x\" width=\"" << Px(c.rect.width) << "\" height=\"" << Px(c.rect.height) << "\" alt=\""
          << Html(c.accessibleName) << "\" draggable=\"false\">";
      break;
    // The bar starts with the no-battery sentence as its spoken value, whatever its drawn width.
    // Its laid-out width also goes out in whole twips, free of the rounding in Px.
    case Kind::Shape:
      out << "<div" << Common(c) << " role=\"meter\" aria-label=\"" << Html(c.accessibleName)
          << "\" aria-valuemin=\"0\" aria-valuemax=\"100\" aria-valuetext=\"" << Html(form::kNoBatteryYet)
          << "\" data-width-twips=\"" << c.rect.width
          << "\"></div>";
      break;
    case Kind::Frame:
      break;  // written with its labels inside, by FrameHtml
  }
  return out.str();
}

std::string FrameHtml(const Control& frame) {
  std::ostringstream out;
  // Not a fieldset: its legend would move the labels off the frame's corner.
  out << "<div" << Common(frame) << " role=\"group\" aria-labelledby=\"" << frame.name << "Caption\"><div id=\""
      << frame.name << "Caption\" class=\"frame-caption\">" << Html(frame.text) << "</div>";
  // Picks out the controls that name this frame as their parent. They go through ControlHtml,
  // which returns nothing for a frame, so a frame inside a frame would be lost.
  for (const Control* c : form::kControls)
    if (c->frame == frame.name) out << "\n  " << ControlHtml(*c);
  out << "\n</div>";
  return out.str();
}

// One line to draw, with its ends in twips. The name is an owned string because the arrows' names
// are put together on the fly.
struct Segment {
  std::string name;
  int x1, y1, x2, y2;
  bool shown;
  std::string_view accessibleName;
};

// Calls visit for the scale lines first, then for each marker slot's arrow parts. WindowHtml and
// FormJson both go through here, which keeps line names, order and coordinates the same in the two
// files.
template <typename Visit>
void ForEachLine(Visit visit) {
  for (const form::Line* line : form::kScaleLines)
    visit(Segment{std::string(line->name), line->x1, line->y1, line->x2, line->y2, true, line->accessibleName});
  for (int slot = 0; slot < chip::kMarkerSlots; ++slot) {
    const int x = form::kMarkerX[static_cast<std::size_t>(slot)];
    // Each part runs from the arrow's tip at the slot's x to a point dx to the side, at a height
    // of its own. The name is the array's name, an underscore and the slot, and only the slot
    // shown at the start is visible.
    for (const form::ArrowPart& part : form::kArrowParts)
      visit(Segment{std::string(part.array) + "_" + std::to_string(slot), x, form::kArrowTipY, x + part.dx, part.y,
                    slot == form::kMarkerShownAtStart, part.role});
  }
}

// Lines sit on pixel centres, so a 3-pixel pen covers whole pixels as the
// window's does.
std::string LinePx(int twips) {
  char text[32];
  // With 15 twips to the pixel, 150 twips give 10.5, and a 3-pixel pen centred there covers 9 to
  // 12.
  std::snprintf(text, sizeof text, "%g", static_cast<double>(twips) / form::kTwipsPerPixel + 0.5);
  return text;
}

std::string MenuHtml(const form::MenuItem& item) {
  // "&Equations" shows as Equations with its access key underlined.
  const std::size_t amp = item.caption.find('&');
  // The caption is cut around the ampersand before escaping, or Html would turn the marker into an
  // entity. Each caption needs an ampersand with a character after it: the last substr throws if
  // the ampersand comes at the end.
  std::string label = Html(item.caption.substr(0, amp)) + "<u>" + Html(item.caption.substr(amp + 1, 1)) + "</u>" +
                      Html(item.caption.substr(amp + 2));
  const char key = item.caption[amp + 1];
  std::ostringstream out;
  out << "<button type=\"button\" role=\"menuitem\" tabindex=\"-1\" id=\"" << item.name
      << "\" data-access-key=\"" << key << "\" aria-keyshortcuts=\"Alt+Shift+" << key << "\">" << label
      << "</button>";
  return out.str();
}

std::string WindowHtml() {
  std::ostringstream out;
  out << "<div class=\"menubar\" role=\"menubar\" aria-label=\"Menu\">";
  for (const form::MenuItem* item : form::kMenu) out << MenuHtml(*item);
  out << "</div>\n";
  out << "<div id=\"client\" class=\"client\" style=\"width:" << Px(form::kClientWidth)
      << "px;height:" << Px(form::kClientHeight) << "px\">\n";
  // The lines go in once, just before Label16. That label must therefore stay in the table and
  // outside any frame, or the drawing is never written.
  bool linesWritten = false;
  for (const Control* c : form::kControls) {
    // FrameHtml has these inside their frame; writing them here as well would give two elements
    // the same id.
    if (!c->frame.empty()) continue;
    // The arrows stand in front of the pictures, as the window creates them after.
    if (!linesWritten && c->kind == Kind::Label && c->name == form::kLabel16.name) {
      out << "<svg class=\"lines\" width=\"" << Px(form::kClientWidth) << "\" height=\"" << Px(form::kClientHeight)
          << "\" aria-hidden=\"true\">\n";
      // The drawn ends are pixels, while data-x1 and data-x2 keep the table's twips. Lines that
      // start hidden are still written, so every arrow has its element in the page.
      ForEachLine([&](const Segment& s) {
        out << "  <line id=\"" << s.name << "\" x1=\"" << LinePx(s.x1) << "\" y1=\"" << LinePx(s.y1) << "\" x2=\""
            << LinePx(s.x2) << "\" y2=\"" << LinePx(s.y2) << "\" data-x1=\"" << s.x1 << "\" data-x2=\"" << s.x2
            << "\" visibility=\"" << (s.shown ? "visible" : "hidden") << "\"/>\n";
      });
      out << "</svg>\n";
      linesWritten = true;
    }
    out << (c->kind == Kind::Frame ? FrameHtml(*c) : ControlHtml(*c)) << "\n";
  }
  out << "</div>\n";
  return out.str();
}

// Each named family is quoted and followed by a comma. The generic sans-serif ends the list
// unquoted, since CSS would read a quoted one as the name of a font.
std::string Families() {
  std::string out;
  for (const std::string_view family : form::kNamedFontFamilies) out += "\"" + std::string(family) + "\", ";
  return out + "sans-serif";
}

// The corner radius is left to CSS as a division, the bar's height in pixels over the corner
// divisor.
std::string WindowCss() {
  std::ostringstream out;
  const std::string families = Families();
  out << ".b12, .b12u { font: bold " << form::kNamedPoints << "pt " << families << "; }\n"
      << ".b12u { text-decoration: underline; }\n"
      << ".b975 { font: bold " << form::kScalePoints << "pt " << families << "; }\n"
      << ".shape { background: rgb(" << form::kBarColour[0] << ", " << form::kBarColour[1] << ", "
      << form::kBarColour[2] << "); border-radius: calc(" << Px(form::kBattCapBarShape.rect.height) << "px / "
      << form::kBarCornerDivisor << "); }\n"
      << ".lines line { stroke-width: " << form::kLinePixels << "px; }\n";
  return out.str();
}

std::string FormJson() {
  std::ostringstream out;
  // Positions and sizes in this file are whole twips, not pixels; twipsPerPixel is given so that a
  // reader can convert them.
  out << "{\n  \"title\": " << Json(form::kWindowTitle) << ",\n  \"twipsPerPixel\": " << form::kTwipsPerPixel
      << ",\n  \"client\": {\"width\": " << form::kClientWidth << ", \"height\": " << form::kClientHeight << "},\n";
  out << "  \"controls\": [";
  // JSON allows no comma after the last entry, so the separator is written before each entry but
  // the first. The flag is set again for the list of lines.
  bool first = true;
  for (const Control* c : form::kControls) {
    out << (first ? "\n" : ",\n") << "    {\"name\": " << Json(c->name) << ", \"kind\": " << Json(KindName(c->kind))
        << ", \"left\": " << c->rect.left << ", \"top\": " << c->rect.top << ", \"width\": " << c->rect.width
        << ", \"height\": " << c->rect.height << ", \"text\": " << Json(c->text)
        << ", \"shown\": " << (c->shown ? "true" : "false") << ", \"frame\": " << Json(c->frame) << "}";
    first = false;
  }
  out << "\n  ],\n  \"lines\": [";
  first = true;
  ForEachLine([&](const Segment& s) {
    out << (first ? "\n" : ",\n") << "    {\"name\": " << Json(s.name) << ", \"x1\": " << s.x1 << ", \"y1\": " << s.y1
        << ", \"x2\": " << s.x2 << ", \"y2\": " << s.y2 << ", \"shown\": " << (s.shown ? "true" : "false") << "}";
    first = false;
  });
  out << "\n  ],\n";
  out << "  \"linePixels\": " << form::kLinePixels << ",\n";
  out << "  \"arrowArrays\": [";
  // An array name from this list, an underscore and a slot number give the id of an arrow's line
  // in window.html.
  for (std::size_t i = 0; i < form::kArrowParts.size(); ++i) out << (i ? ", " : "") << Json(form::kArrowParts[i].array);
  out << "],\n  \"scaleLine\": " << Json(form::kLine1.name) << ",\n";
  out << "  \"markerTargets\": [";
  // The position in this list is the slot number, so the order must stay that of the slots.
  for (int slot = 0; slot < chip::kMarkerSlots; ++slot) out << (slot ? ", " : "") << Json(form::MarkerTarget(slot));
  out << "],\n";
  out << "  \"arrowPrefix\": " << Json(form::kArrowPrefix) << ",\n  \"noArrow\": " << Json(form::kNoArrow) << ",\n";
  out << "  \"noPrescalerYet\": " << Json(form::kNoPrescalerYet) << ",\n";
  out << "  \"chart\": " << Json(form::kImage1.name) << ",\n  \"chartName\": " << Json(form::kImage1.accessibleName)
      << ",\n";
  out << "  \"bar\": " << Json(form::kBattCapBarShape.name) << ",\n";
  out << "  \"preScalerList\": " << Json(form::kPreSclrComb.name) << ",\n  \"preScalerAtLoad\": "
      << Json(form::kPreScalerAtLoad) << ",\n";
  out << "  \"menu\": [";
  for (std::size_t i = 0; i < form::kMenu.size(); ++i)
    out << (i ? ", " : "") << "{\"name\": " << Json(form::kMenu[i]->name) << "}";
  out << "],\n";
  // Each box is keyed by the name of its menu item, which is also the id of that item's button in
  // window.html.
  out << "  \"boxes\": {\n    \"" << form::kMnuEquationsItem.name << "\": {\"title\": " << Json(form::kEquationsTitle)
      << ", \"text\": " << Json(form::JoinLines(form::kEquationsLines)) << "},\n    \"" << form::kMnuHelpItem.name
      << "\": {\"title\": " << Json(form::kHelpTitle) << ", \"text\": " << Json(form::JoinLines(form::kHelpLines))
      << "}\n  }\n}\n";
  return out.str();
}

bool Write(const std::filesystem::path& file, const std::string& text) {
  // Binary mode keeps line ends as they are on every platform. Closing before the test flushes the
  // buffer, so a full disk is noticed too; a failed open also ends up in the same test.
  std::ofstream out(file, std::ios::binary);
  out << text;
  out.close();
  if (!out) std::cerr << "kvg_web_form: cannot write " << file << "\n";
  return static_cast<bool>(out);
}

}  // namespace

int main(int argc, char** argv) {
  // Wrong usage exits with 2, a failure to create or write with 1, so a build step can tell them
  // apart.
  if (argc != 2) {
    std::cerr << "usage: kvg_web_form OUTPUT_FOLDER\n";
    return 2;
  }
  const std::filesystem::path folder = argv[1];
  std::error_code error;
  // A folder that already exists is no error, and the error_code overload reports failures without
  // throwing.
  std::filesystem::create_directories(folder, error);
  if (error) {
    std::cerr << "kvg_web_form: cannot create " << folder << ": " << error.message() << "\n";
    return 1;
  }
  // Stops at the first file that fails; files written before it stay in the folder.
  const bool written = Write(folder / "window.html", WindowHtml()) && Write(folder / "window.css", WindowCss()) &&
                       Write(folder / "form.json", FormJson());
  return written ? 0 : 1;
}
