#include "platform/startup/game_language.h"

#include <gtest/gtest.h>

namespace {

using platform::GameLanguage;

// The locale of messages and the player's list of languages, as the C library and Qt give them.
TEST(GameLanguage, RussianWithoutALocaleOrWhereThePlayerPutsItFirst) {
    const struct {
        const char* messagesLocale;
        QStringList preferred;
        GameLanguage expected;
    } cases[] = {
        {"", {"C"}, GameLanguage::Russian},
        {"C", {"C"}, GameLanguage::Russian},
        {"POSIX", {"C"}, GameLanguage::Russian},
        {"C.UTF-8", {"C"}, GameLanguage::Russian},
        {"C.utf8", {"C"}, GameLanguage::Russian},
        // The C library ignores LANGUAGE under the C locale; Qt still reports it.
        {"C.UTF-8", {"en", "en-Latn-US", "en-US"}, GameLanguage::Russian},
        {"ru_RU.UTF-8", {"ru-RU", "ru-Cyrl-RU", "ru"}, GameLanguage::Russian},
        {"ru_UA.UTF-8", {"ru-UA", "ru-Cyrl-UA", "ru"}, GameLanguage::Russian},
        {"en_US.UTF-8", {"ru", "ru-Cyrl-RU", "ru-RU", "en", "en-US"}, GameLanguage::Russian},
        {"de_DE.UTF-8", {"de", "de-DE", "ru", "ru-RU"}, GameLanguage::Russian},
        {"en_US.UTF-8", {"en-US", "en-Latn-US", "en"}, GameLanguage::English},
        {"en_GB.UTF-8", {"en-GB", "en"}, GameLanguage::English},
        {"ru_RU.UTF-8", {"en", "en-Latn-US", "en-US"}, GameLanguage::English},
        {"de_DE.UTF-8", {"de-DE", "de-Latn-DE", "de"}, GameLanguage::English},
        {"uk_UA.UTF-8", {"uk-UA", "uk-Cyrl-UA", "uk"}, GameLanguage::English},
        {"de_DE.UTF-8", {"de", "en", "ru"}, GameLanguage::English},
        {"fr_FR.UTF-8", {}, GameLanguage::English},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(platform::chooseGameLanguage(c.messagesLocale, c.preferred), c.expected)
            << c.messagesLocale << " " << c.preferred.join(':').toStdString();
    }
}

}  // namespace
