// Makes the window's standard controls, each named, placed in twips and
// given its font, so the builders read like the layout tables.
#pragma once

#include <QString>

#include "window/fonts.h"
#include "window/twips.h"

class QLabel;
class QLineEdit;
class QPushButton;
class QWidget;

namespace kvg {

class LineControl;

// A plain-text caption drawn from the top of its rectangle; it never
// resizes itself.
QLabel* AddLabel(QWidget* parent, const char* name, const form::Rect& rect, const QString& caption,
                 Qt::Alignment horizontal, form::Font font);

// A single-line box, empty, that takes at most input::kMaxTextLength characters.
QLineEdit* AddTextBox(QWidget* parent, const char* name, const form::Rect& rect, Qt::Alignment horizontal,
                      form::Font font);

// A button that Enter in a text box never presses.
QPushButton* AddButton(QWidget* parent, const char* name, const form::Rect& rect, const QString& caption,
                       form::Font font);

LineControl* AddLine(QWidget* parent, const QString& name, float x1, float y1, float x2, float y2);

}  // namespace kvg
