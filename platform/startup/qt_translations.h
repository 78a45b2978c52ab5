#pragma once

#include "platform/startup/game_language.h"

namespace platform {

// Puts the game in `language`: its English, compiled in, where that is English; and Qt's own
// texts (a line edit's menu, a box's OK) in the same language where Qt's translations for it are
// installed, except under a C or English locale, where they stay English as they are without a
// translation. Needs the application object, which then owns the translations.
void installTranslations(GameLanguage language);

// The language the game was put in; Russian until installTranslations says otherwise.
GameLanguage installedGameLanguage();

}  // namespace platform
