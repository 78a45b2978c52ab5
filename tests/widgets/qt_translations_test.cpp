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

TEST(QtTranslations, QtsOwnTextsFollowThePlayersLocale) {
    const QString russian = QLibraryInfo::path(QLibraryInfo::TranslationsPath) + "/qtbase_ru.qm";
    if (!QFileInfo::exists(russian)) {
        GTEST_SKIP() << "Qt's translations are not installed (Debian's qt6-translations-l10n)";
    }
    {
        const PlayersLocale locale("ru_RU");
        platform::installQtTranslations();
        EXPECT_EQ(firstMenuText(), QString("&Отменить действие"));
    }
    {
        const PlayersLocale locale("en_GB");
        platform::installQtTranslations();
        EXPECT_EQ(firstMenuText(), QString("&Undo"));
    }
}

}  // namespace
