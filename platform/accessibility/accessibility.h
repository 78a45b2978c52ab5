#pragma once

namespace platform {

// Teaches Qt how screen readers see our widgets: windows as frames, coloured labels and the clock
// as texts whose value is what they show, picture boxes as pictures (one that describes itself
// also gives its description as text laid over it), the announcer as a notification. Qt keeps the
// first accessible object it makes for a widget, so this runs before a window creates its widgets;
// calling it again does nothing.
void installAccessibleInterfaces();

}  // namespace platform
