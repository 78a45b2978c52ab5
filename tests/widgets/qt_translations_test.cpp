#include "platform/startup/qt_translations.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QLineEdit>
#include <QLocale>
#include <QMenu>
#include <QTranslator>

#include <memory>

namespace {

// The player's locale for one test, and no translation of Qt's left behind it.
class PlayersLocale {
  public:
    explicit PlayersLocale(const char* name) { QLocale::setDefault(QLocale(name)); }
    ~PlayersLocale() {
        for (QTranslator* translator : qApp->findChildren<QTranslator*>()) {
            QCoreApplication::removeTranslator(translator);
            delete translator;
        }
        QLocale::setDefault(QLocale::c());
    }
    PlayersLocale(const PlayersLocale&) = delete;
    PlayersLocale& operator=(const PlayersLocale&) = delete;
};

QString firstMenuText() {
    QLineEdit edit;
    const std::unique_ptr<QMenu> menu(edit.createStandardContextMenu());
    // The text, without the shortcut after its tab.
    return menu->actions().value(0)->text().section('\t', 0, 0);
}

// Qt's own texts speak the game's language: Russian beside the game's Russian where the player
// has a locale, English beside its English whatever the locale.
TEST(QtTranslations, QtsOwnTextsFollowTheGamesLanguage) {
    const QString russian = QLibraryInfo::path(QLibraryInfo::TranslationsPath) + "/qtbase_ru.qm";
    if (!QFileInfo::exists(russian)) {
        GTEST_SKIP() << "Qt's translations are not installed (Debian's qt6-translations-l10n)";
    }
    using platform::GameLanguage;
    const struct {
        const char* locale;
        GameLanguage language;
        const char* undo;
    } cases[] = {
        {"ru_RU", GameLanguage::Russian, "&Отменить действие"},
        {"de_DE", GameLanguage::Russian, "&Отменить действие"},
        {"C", GameLanguage::Russian, "&Undo"},
        {"en_US", GameLanguage::Russian, "&Undo"},
        {"en_GB", GameLanguage::English, "&Undo"},
        {"ru_RU", GameLanguage::English, "&Undo"},
        {"de_DE", GameLanguage::English, "&Undo"},
    };
    for (const auto& c : cases) {
        const PlayersLocale locale(c.locale);
        platform::installTranslations(c.language);
        EXPECT_EQ(firstMenuText(), QString(c.undo)) << c.locale;
    }
    platform::installTranslations(GameLanguage::Russian);
}

}  // namespace
