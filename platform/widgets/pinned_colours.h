#pragma once

#include <QColor>
#include <QPalette>

#include <initializer_list>

class QWidget;

namespace platform {

// One role of a widget's palette and the colour it keeps.
struct PinnedColour {
    QPalette::ColorRole role;
    QColor colour;
};

// Holds these roles of the widget's palette at these colours whatever the desktop theme, for the
// widget and, as palettes pass down, for its children that pin no colour of their own there.
// Roles left out follow the theme. A disabled widget greys its text as the classic scheme does.
void pinColours(QWidget& widget, std::initializer_list<PinnedColour> colours);

}  // namespace platform
