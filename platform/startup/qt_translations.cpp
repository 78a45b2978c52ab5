#include "platform/startup/qt_translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace platform {

void installQtTranslations() {
    // Qt's texts are English already: with no locale, or an English one, there is nothing to load.
    const QLocale::Language language = QLocale().language();
    if (language == QLocale::C || language == QLocale::English) {
        return;
    }
    auto* translator = new QTranslator(QCoreApplication::instance());
    if (translator->load(QLocale(), "qtbase", "_",
                         QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        QCoreApplication::installTranslator(translator);
    } else {
        delete translator;
    }
}

}  // namespace platform
