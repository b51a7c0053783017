// Makes the window's controls from the shared layout table, each named,
// placed in twips, given its font and its start state, so the Qt window and
// the web page cannot disagree on a place, a caption or a font.
#pragma once

#include <QString>

#include "form/layout.h"

class QWidget;

namespace kvg {

class LineControl;

// The control a table entry describes, by its kind:
//   Label    a plain-text caption drawn from the top of its rectangle that never resizes itself;
//   TextBox  a single-line box, empty, that takes at most input::kMaxTextLength characters;
//   Button   a button that Enter in a text box never presses;
//   List     the prescaler ladder, with no step selected;
//   Frame    a group box, for the controls that name it as their frame;
//   Picture  a picture at its natural size, sharp at any scale;
//   Shape    the capacity bar.
QWidget* AddControl(QWidget* parent, const form::Control& control);

LineControl* AddLine(QWidget* parent, const form::Line& line);
LineControl* AddLine(QWidget* parent, const QString& name, float x1, float y1, float x2, float y2);

}  // namespace kvg
