// Counts and name lists the window tests take from the layout, so that a
// control added there is counted and checked without a test to rewrite.
#pragma once

#include <QString>
#include <QStringList>
#include <algorithm>

#include "form/layout.h"

namespace kvg::layout_facts {

inline int Count(form::Kind kind) {
  return static_cast<int>(std::count_if(form::kControls.begin(), form::kControls.end(),
                                        [kind](const form::Control* c) { return c->kind == kind; }));
}

// Scale lines, then a shaft and two head strokes per marker slot.
inline constexpr int kLineCount =
    static_cast<int>(form::kScaleLines.size() + form::kArrowParts.size() * chip::kMarkerSlots);

// Shown as laid out: shown itself, and in no frame or a shown one.
inline bool SeenAtStart(const form::Control& control) {
  if (!control.shown) return false;
  if (control.frame.empty()) return true;
  const auto frame = std::find_if(form::kControls.begin(), form::kControls.end(),
                                  [&control](const form::Control* c) { return c->name == control.frame; });
  return frame != form::kControls.end() && (*frame)->shown;
}

// The captions shown at start: labels and buttons with a text.
inline int CaptionsSeenAtStart() {
  return static_cast<int>(std::count_if(form::kControls.begin(), form::kControls.end(), [](const form::Control* c) {
    return (c->kind == form::Kind::Label || c->kind == form::Kind::Button) && !c->text.empty() && SeenAtStart(*c);
  }));
}

// Every control a command may write: the result captions, the boxes and the list.
inline QStringList ResultControls() {
  QStringList names;
  for (const form::Control* c : form::kControls) {
    if (c->result || c->kind == form::Kind::TextBox || c->kind == form::Kind::List)
      names << QString::fromUtf8(c->name.data(), static_cast<qsizetype>(c->name.size()));
  }
  return names;
}

}  // namespace kvg::layout_facts
