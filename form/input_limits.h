// How much text an input box takes. A typed figure is a few characters long;
// the bound is the usual one of a single-line box, so a pasted megabyte can
// neither stall the window nor reach a caption.
#pragma once

namespace kvg::input {

inline constexpr int kMaxTextLength = 32767;

}  // namespace kvg::input
