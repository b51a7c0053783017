// The page's styles from the shared table: the window's fonts and colours;
// every control's place in the window, used wherever the window fits at its
// own size (and on paper); and the one-column layout below that width, its
// groups in reading order and the chart and scale kept as pictures.
#include <sstream>
#include <string>

#include "page_layout.h"

namespace kvg::web {
namespace {

using form::Control;

std::string Families() {
  std::string out;
  for (const std::string_view family : form::kNamedFontFamilies) out += "\"" + std::string(family) + "\", ";
  return out + "sans-serif";
}

std::string Place(const form::Rect& r) {
  return "left:" + Px(r.left) + "px;top:" + Px(r.top) + "px;width:" + Px(r.width) + "px;height:" + Px(r.height) + "px";
}

std::string RegionPlace(const Region& r) { return Place({r.left, r.top, r.width(), r.height()}); }

// Every control where the window has it, in CSS pixels.
std::string WindowPlaces() {
  std::ostringstream out;
  out << ".window{width:max-content}\n.client{position:relative;width:" << Px(form::kClientWidth)
      << "px;height:" << Px(form::kClientHeight) << "px;overflow:hidden}\n.group{display:contents}\n"
      << ".c{position:absolute}\n.lines{position:absolute}\n";
  for (const Control* c : form::kControls) out << "#" << c->name << "{" << Place(c->rect) << "}\n";
  out << ".lines-scale{" << RegionPlace(kScaleRegion) << "}\n.lines-arrows{" << RegionPlace(kChartRegion) << "}\n";
  // The bar's width comes from the commands, through a property the page sets.
  out << "#" << form::kBattCapBarShape.name << "{width:var(--bar-pixels," << Px(form::kBattCapBarShape.rect.width)
      << "px)}\n";
  return out.str();
}

std::string Percent(double part, double whole) { return Number(100.0 * part / whole) + "%"; }

// The scale as a strip as wide as the column: the bar and the lines along the
// register's span, each scale label held at its own end of its place on it.
std::string ScaleFlow() {
  const Region& span = kScaleRegion;
  std::ostringstream out;
  out << ".group-scale{position:relative;padding-bottom:1.6em}\n"
      << ".group-scale .shape{margin-top:6px;height:" << Px(form::kBattCapBarShape.rect.height)
      << "px;max-width:100%;width:calc(var(--bar-share,1) * 100%)}\n"
      << ".group-scale .lines{display:block;width:100%;height:" << Px(span.height()) << "px;margin-top:6px}\n";
  // The labels after the bar are the scale's; the one before it is its caption.
  bool pastBar = false;
  for (const Control* c : form::kControls) {
    if (GroupOf(*c) == nullptr || GroupOf(*c)->flow != Flow::Scale) continue;
    pastBar = pastBar || c->kind == form::Kind::Shape;
    if (!pastBar || c->kind != form::Kind::Label) continue;
    const int left = c->rect.left - span.left;
    const int right = c->rect.left + c->rect.width - span.left;
    out << "#" << c->name << "{position:absolute;bottom:0;white-space:nowrap;";
    if (c->align == form::Align::Right)
      out << "right:" << Percent(span.width() - right, span.width());
    else if (c->align == form::Align::Centre)
      out << "left:" << Percent((left + right) / 2.0, span.width()) << ";transform:translateX(-50%)";
    else
      out << "left:" << Percent(left, span.width());
    out << "}\n";
  }
  return out.str();
}

// The chart, the logo and the arrows scaled together, from the arrows' top.
std::string PictureFlow() {
  const Region& r = kChartRegion;
  std::ostringstream out;
  out << ".group-chart{position:relative;width:100%;max-width:" << Px(r.width()) << "px;aspect-ratio:" << r.width()
      << " / " << r.height() << ";margin-top:8px}\n"
      << ".group-chart .c,.group-chart .lines{position:absolute}\n"
      << ".group-chart .lines{left:0;top:0;width:100%;height:100%}\n";
  for (const Control* c : form::kControls) {
    if (GroupOf(*c) == nullptr || GroupOf(*c)->flow != Flow::Picture) continue;
    out << "#" << c->name << "{left:" << Percent(c->rect.left - r.left, r.width())
        << ";top:" << Percent(c->rect.top - r.top, r.height()) << ";width:" << Percent(c->rect.width, r.width())
        << ";height:auto}\n";
  }
  return out.str();
}

// One column in reading order: text no smaller than 14 px, boxes and
// buttons a finger high, nothing wider than the screen.
std::string ColumnFlow() {
  std::ostringstream out;
  out << ".window{width:auto;margin:0;border:0;box-shadow:none}\n"
      << ".menubar{height:auto}\n.menubar button{min-height:44px;min-width:44px;font-size:16px;padding:0 16px}\n"
      << ".client{position:static;width:auto;height:auto;padding:8px " << kColumnPaddingPixels << "px 12px;"
      << "display:flex;flex-direction:column;gap:6px}\n"
      << ".group{display:flex;flex-direction:column;gap:4px}\n.group-results,.group-scale{margin-top:8px}\n"
      << ".c{position:static;width:auto;height:auto}\n"
      << ".label{white-space:pre-wrap;overflow-wrap:anywhere;text-align:left;line-height:1.3}\n"
      << ".textbox,.button{min-height:44px;font-size:16px}\n.button{margin-top:6px}\n"
      << ".b975,.default{font-size:14px}\n"
      << ".lines line{vector-effect:non-scaling-stroke}\n"
      << ".group-version .label{text-align:right}\n"
      << ScaleFlow() << PictureFlow();
  return out.str();
}

}  // namespace

std::string WindowCss() {
  std::ostringstream out;
  const std::string families = Families();
  out << ".b12, .b12u { font: bold " << Number(form::kNamedPoints) << "pt " << families << "; }\n"
      << ".b12u { text-decoration: underline; }\n"
      << ".b975 { font: bold " << Number(form::kScalePoints) << "pt " << families << "; }\n"
      << ".shape { background: rgb(" << form::kBarColour[0] << ", " << form::kBarColour[1] << ", "
      << form::kBarColour[2] << "); border-radius: calc(" << Px(form::kBattCapBarShape.rect.height) << "px / "
      << form::kBarCornerDivisor << "); }\n"
      // After the bar's own colour, which it would otherwise keep in high contrast.
      << "@media (forced-colors: active) { .shape { forced-color-adjust: none; background: CanvasText; } }\n"
      << ".lines line { stroke-width: " << form::kLinePixels << "px; }\n";
  // The stage is the container the two layouts choose by: its width leaves
  // out any scroll bar, so the window is only ever shown at its own size.
  const std::string places = WindowPlaces();
  out << "@container stage (min-width: " << Number(kWindowFits) << "px) {\n" << places << "}\n";
  out << "@media print {\n" << places << "}\n";
  out << "@media screen {\n@container stage (max-width: " << Number(kWindowFits - 0.02) << "px) {\n"
      << ColumnFlow() << "}\n}\n";
  return out.str();
}

}  // namespace kvg::web
