#pragma once

namespace platform {

// Puts Qt's own texts (a line edit's menu, a box's OK) in the player's language where Qt's
// translations for it are installed; they stay English elsewhere. Needs the application object,
// which then owns the translation.
void installQtTranslations();

}  // namespace platform
