#pragma once

#include <QStringList>

#include <string_view>

namespace platform {

// The game speaks its own Russian, and English to everyone else.
enum class GameLanguage { Russian, English };

// Russian with no locale, the C or POSIX one (the C library then ignores the player's list of
// languages too), or where that list puts Russian before English; English where it puts English
// first or names neither. `messagesLocale` is the locale of messages as the C library reads it
// (LC_ALL, else LC_MESSAGES, else LANG), `preferredLanguages` the player's languages, most
// wanted first, as QLocale::uiLanguages() gives them.
GameLanguage chooseGameLanguage(std::string_view messagesLocale,
                                const QStringList& preferredLanguages);

// The same choice for the player who started the game, read from the environment.
GameLanguage playersGameLanguage();

}  // namespace platform
