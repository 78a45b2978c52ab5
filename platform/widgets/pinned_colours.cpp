/*
 * Edits a copy of the widget's palette role by role, then applies it in one step.
 */
#include "platform/widgets/pinned_colours.h"

#include <QWidget>

#include "platform/widgets/colours.h"

namespace platform {
namespace {

bool isTextRole(QPalette::ColorRole role) {
    return role == QPalette::WindowText || role == QPalette::Text || role == QPalette::ButtonText;
}

}  // namespace

void pinColours(QWidget& widget, std::initializer_list<PinnedColour> colours) {
    QPalette palette = widget.palette();
    for (const PinnedColour& pinned : colours) {
        palette.setColor(pinned.role, pinned.colour);
        if (isTextRole(pinned.role)) {
            // The call above sets the role in every colour group, Disabled included, so the grey
            // must come after it or be overwritten.
            palette.setColor(QPalette::Disabled, pinned.role, colours::clGrayText);
        }
    }
    widget.setPalette(palette);
}

}  // namespace platform
