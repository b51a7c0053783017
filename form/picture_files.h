// Every picture the editions show, by file name, each at 1x and 2x. This is
// the only list: cmake/picture_files.cmake reads these lines to compile them into
// the window and to copy those marked "page" beside the web page.
//   picture::kChart == "chart.png", shown by Image1 in the window and the page.
#pragma once

#include <string_view>

namespace kvg::form::picture {

inline constexpr std::string_view kChart = "chart.png";      // page
inline constexpr std::string_view kChart2x = "chart@2x.png"; // page
inline constexpr std::string_view kLogo = "logo.png";        // page
inline constexpr std::string_view kLogo2x = "logo@2x.png";   // page
// The window's own icon, in the sizes its title bar and task bar ask for.
inline constexpr std::string_view kIcon16 = "icon-16.png";
inline constexpr std::string_view kIcon32 = "icon-32.png";
inline constexpr std::string_view kIcon64 = "icon-64.png";

}  // namespace kvg::form::picture
