// How much text an input box takes. A typed figure is a few characters long;
// the bound is the usual one of a single-line box, so a pasted megabyte can
// neither stall the window nor reach a caption.
//   CutNote("Tolerance (%)") says that the box kept only its first 32,767 characters.
#pragma once

#include <string>
#include <string_view>

namespace kvg::input {

inline constexpr int kMaxTextLength = 32767;
inline constexpr std::string_view kMaxTextLengthShown = "32,767";

// What a window says when a paste ran past a box's bound and was cut there.
inline std::string CutNote(std::string_view box) {
  return std::string("The pasted text was longer than the \"").append(box).append("\" box takes: only its first ")
      .append(kMaxTextLengthShown).append(" characters are used.");
}

}  // namespace kvg::input
