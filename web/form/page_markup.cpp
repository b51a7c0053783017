// The page's markup: the menu bar and the client area, each control in its
// group, placed by the style sheet (a strict policy allows no style here).
#include <sstream>
#include <string>
#include <string_view>

#include "form/descriptions.h"
#include "form/input_limits.h"
#include "page_layout.h"

namespace kvg::web {
namespace {

using form::Control;
using form::Kind;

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

// The attributes every control shares: id, classes, start state.
std::string Common(const Control& c) {
  std::ostringstream out;
  out << " id=\"" << c.name << "\" class=\"c " << KindName(c.kind) << FontClass(c.font) << AlignClass(c.align) << "\"";
  if (!c.shown) out << " hidden";
  if (!c.enabled) {
    const bool formControl = c.kind == Kind::TextBox || c.kind == Kind::Button || c.kind == Kind::List;
    out << (formControl ? " disabled" : " data-disabled");
  }
  return out.str();
}

std::string ControlHtml(const Control& c) {
  std::ostringstream out;
  switch (c.kind) {
    case Kind::Label: {
      // What the window's screen reader adds to a result's caption.
      const std::string described =
          c.description.empty() ? "" : " aria-description=\"" + Html(c.description) + "\"";
      if (!c.buddy.empty())
        out << "<label" << Common(c) << described << " for=\"" << c.buddy << "\">" << Html(c.text) << "</label>";
      else
        out << "<div" << Common(c) << described << ">" << Html(c.text) << "</div>";
      break;
    }
    case Kind::TextBox:
      // Figures only: phones bring up the keypad with a decimal point.
      out << "<input" << Common(c) << " type=\"text\" inputmode=\"decimal\" maxlength=\"" << input::kMaxTextLength
          << "\" autocomplete=\"off\" spellcheck=\"false\"" << (c.locked ? " readonly" : "") << ">";
      break;
    case Kind::Button:
      out << "<button" << Common(c) << " type=\"button\">" << Html(c.text) << "</button>";
      break;
    case Kind::List:
      out << "<select" << Common(c) << ">";
      for (const chip::PreScalerStep& step : chip::kPreScalerLadder) out << "<option>" << Html(step.text) << "</option>";
      out << "</select>";
      break;
    case Kind::Picture: {
      // Widths, not densities: a phone's column shows the chart narrower than the
      // window, so at 1.75x or even 2x the 1x file may be enough.
      const std::string width = Px(c.rect.width);
      const std::string wide = Number(2 * c.rect.width / form::kTwipsPerPixel);
      const double share = static_cast<double>(c.rect.width) / kChartRegion.width();
      out << "<img" << Common(c) << " src=\"" << c.picture << "\" srcset=\"" << c.picture << " " << width << "w, "
          << c.picture2x << " " << wide << "w\" sizes=\"(min-width: " << Number(kWindowFits) << "px) " << width
          << "px, calc((100vw - " << 2 * kColumnPaddingPixels << "px) * " << Number(share) << ")\" width=\"" << width
          << "\" height=\"" << Px(c.rect.height) << "\"" << (c.picture == form::picture::kChart ? " fetchpriority=\"high\"" : "")
          << " alt=\"" << Html(c.accessibleName) << "\" draggable=\"false\">";
      break;
    }
    case Kind::Shape: {
      // The laid-out bar reaches past the span: a full register, standing for no battery yet.
      out << "<div" << Common(c) << " role=\"meter\" aria-label=\"" << Html(c.accessibleName)
          << "\" aria-valuemin=\"0\" aria-valuemax=\"100\" aria-valuenow=\"100\" aria-valuetext=\""
          << Html(form::kNoBatteryYet) << "\" data-width-twips=\"" << c.rect.width << "\"></div>";
      break;
    }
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
  for (const Control* c : form::kControls)
    if (c->frame == frame.name) out << "\n  " << ControlHtml(*c);
  out << "\n</div>";
  return out.str();
}

// Lines sit on pixel centres, so a 3-pixel pen covers whole pixels as the
// window's does. Coordinates are the client area's pixels, within the region.
std::string LinePx(int twips) { return Number(static_cast<double>(twips) / form::kTwipsPerPixel + 0.5); }

template <typename ForEach>
std::string LinesSvg(std::string_view name, const Region& region, ForEach forEach) {
  std::ostringstream out;
  out << "<svg class=\"lines lines-" << name << "\" viewBox=\"" << Px(region.left) << " " << Px(region.top) << " "
      << Px(region.width()) << " " << Px(region.height()) << "\" preserveAspectRatio=\"none\" aria-hidden=\"true\">\n";
  forEach([&](const Segment& s) {
    out << "  <line id=\"" << s.name << "\" x1=\"" << LinePx(s.x1) << "\" y1=\"" << LinePx(s.y1) << "\" x2=\""
        << LinePx(s.x2) << "\" y2=\"" << LinePx(s.y2) << "\" data-x1=\"" << s.x1 << "\" data-x2=\"" << s.x2
        << "\" visibility=\"" << (s.shown ? "visible" : "hidden") << "\"/>\n";
  });
  out << "</svg>\n";
  return out.str();
}

std::string MenuHtml(const form::MenuItem& item, bool first) {
  // "&Equations" shows as Equations with its access key underlined.
  const std::size_t amp = item.caption.find('&');
  const std::string label = Html(item.caption.substr(0, amp)) + "<u>" + Html(item.caption.substr(amp + 1, 1)) +
                            "</u>" + Html(item.caption.substr(amp + 2));
  const char key = item.caption[amp + 1];
  std::ostringstream out;
  // One item of the bar takes Tab; the arrow keys move between them.
  out << "<button type=\"button\" role=\"menuitem\" tabindex=\"" << (first ? 0 : -1) << "\" id=\"" << item.name
      << "\" data-access-key=\"" << key << "\" aria-keyshortcuts=\"Alt+Shift+" << key << "\">" << label
      << "</button>";
  return out.str();
}

}  // namespace

std::string WindowHtml() {
  std::ostringstream out;
  out << "<div class=\"menubar\" role=\"menubar\" aria-label=\"Menu\">";
  for (std::size_t i = 0; i < form::kMenu.size(); ++i) out << MenuHtml(*form::kMenu[i], i == 0);
  out << "</div>\n<div id=\"client\" class=\"client\">\n";
  const Group* open = nullptr;
  // A group's lines stand in front of its controls, as the window creates them after.
  const auto close = [&] {
    if (!open) return;
    if (open->flow == Flow::Scale) out << LinesSvg("scale", kScaleRegion, [](auto visit) { ForEachScaleLine(visit); });
    if (open->flow == Flow::Picture) out << LinesSvg("arrows", kChartRegion, [](auto visit) { ForEachArrowLine(visit); });
    out << "</div>\n";
  };
  for (const Control* c : form::kControls) {
    if (!c->frame.empty()) continue;
    const Group* group = GroupOf(*c);
    if (group != open) {
      close();
      out << "<div class=\"group group-" << group->name << "\">\n";
      open = group;
    }
    out << (c->kind == Kind::Frame ? FrameHtml(*c) : ControlHtml(*c)) << "\n";
  }
  close();
  out << "</div>\n";
  return out.str();
}

}  // namespace kvg::web
