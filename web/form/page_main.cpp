// Writes the web page's share of the window's facts, from the same table the
// Qt window builds itself from:
//   window.html  the menu bar and the client area, each control in its group;
//   window.css   the fonts, the bar's colour, the window's places and the
//                one-column layout for narrow screens;
//   form.json    the layout, the box texts and the arrow descriptions.
// Usage: kvg_web_form OUTPUT_FOLDER
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>

#include "page_layout.h"

namespace {

bool Write(const std::filesystem::path& file, const std::string& text) {
  std::ofstream out(file, std::ios::binary);
  out << text;
  out.close();
  if (!out) std::cerr << "kvg_web_form: cannot write " << file << "\n";
  return static_cast<bool>(out);
}

// Each group starts at a control of the table, in the table's order.
bool GroupsFollowTheTable() {
  std::size_t next = 0;
  for (const kvg::form::Control* c : kvg::form::kControls)
    if (next < kvg::web::kGroups.size() && c == kvg::web::kGroups[next].first) ++next;
  if (next == kvg::web::kGroups.size() && kvg::web::GroupOf(*kvg::form::kControls.front())) return true;
  std::cerr << "kvg_web_form: the page's groups do not follow the window's drawing order\n";
  return false;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: kvg_web_form OUTPUT_FOLDER\n";
    return 2;
  }
  if (!GroupsFollowTheTable()) return 1;
  const std::filesystem::path folder = argv[1];
  std::error_code error;
  std::filesystem::create_directories(folder, error);
  if (error) {
    std::cerr << "kvg_web_form: cannot create " << folder << ": " << error.message() << "\n";
    return 1;
  }
  const bool written = Write(folder / "window.html", kvg::web::WindowHtml()) &&
                       Write(folder / "window.css", kvg::web::WindowCss()) &&
                       Write(folder / "form.json", kvg::web::FormJson());
  return written ? 0 : 1;
}
