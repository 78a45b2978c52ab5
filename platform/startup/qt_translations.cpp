#include "platform/startup/qt_translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace platform {

namespace {

GameLanguage& installed() {
    static GameLanguage language = GameLanguage::Russian;
    return language;
}

// Installs the translation `load` finds, if it finds one.
template <typename Load>
void install(Load load) {
    auto* translator = new QTranslator(QCoreApplication::instance());
    if (load(*translator)) {
        QCoreApplication::installTranslator(translator);
    } else {
        delete translator;
    }
}

}  // namespace

void installTranslations(GameLanguage language) {
    installed() = language;
    if (language == GameLanguage::English) {
        // Qt's texts are English already.
        install([](QTranslator& translator) { return translator.load(":/i18n/virola_en.qm"); });
        return;
    }
    // The game's Russian is its source text; Qt's own follow it, but stay English where the
    // locale is C or English (the game is Russian there when the C library ignores the list of
    // languages that Qt reads).
    const QLocale::Language locale = QLocale().language();
    if (locale != QLocale::C && locale != QLocale::English) {
        install([](QTranslator& translator) {
            return translator.load(QLocale(QLocale::Russian), "qtbase", "_",
                                   QLibraryInfo::path(QLibraryInfo::TranslationsPath));
        });
    }
}

GameLanguage installedGameLanguage() {
    return installed();
}

}  // namespace platform
