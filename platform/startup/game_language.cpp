#include "platform/startup/game_language.h"

#include <QLocale>
#include <QtGlobal>

#include <array>

namespace platform {

namespace {

bool isCLocale(std::string_view locale) {
    return locale.empty() || locale == "C" || locale == "POSIX" || locale.starts_with("C.");
}

}  // namespace

GameLanguage chooseGameLanguage(std::string_view messagesLocale,
                                const QStringList& preferredLanguages) {
    if (isCLocale(messagesLocale)) {
        return GameLanguage::Russian;
    }
    for (const QString& language : preferredLanguages) {
        // "ru", "ru-RU" and "ru_RU" alike: only the language matters, not the country.
        const QString code = language.section('-', 0, 0).section('_', 0, 0);
        if (code == u"ru") {
            return GameLanguage::Russian;
        }
        if (code == u"en") {
            return GameLanguage::English;
        }
    }
    return GameLanguage::English;
}

GameLanguage playersGameLanguage() {
    QByteArray messagesLocale;
    for (const char* variable : std::array{"LC_ALL", "LC_MESSAGES", "LANG"}) {
        messagesLocale = qgetenv(variable);
        if (!messagesLocale.isEmpty()) {
            break;
        }
    }
    const std::string_view locale(messagesLocale.constData(),
                                  static_cast<std::size_t>(messagesLocale.size()));
    // Without a locale the list of languages does not count, and reading it costs start-up time.
    return chooseGameLanguage(locale,
                              isCLocale(locale) ? QStringList() : QLocale::system().uiLanguages());
}

}  // namespace platform
