/*
 * Loads one Qt catalogue and installs it only if loading succeeded.
 */
#include "app/qt_translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>
#include <cstdio>

namespace pelt::app {

bool installQtTranslations(QCoreApplication& app) {
    // installTranslator does not take ownership, so the parent keeps the translator alive and
    // deletes it with the application.
    auto* translator = new QTranslator(&app);
    const QString folder = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    if (!translator->load(QStringLiteral("qtbase_uk"), folder)) {
        std::fprintf(stderr, "Qt translations qtbase_uk.qm not found in %s\n", qPrintable(folder));
        delete translator;
        return false;
    }
    QCoreApplication::installTranslator(translator);
    return true;
}

}  // namespace pelt::app
