#include "ui/window_translation.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

using namespace Qt::StringLiterals;

namespace qv {

QStringList TranslationFolders() {
    return {QCoreApplication::applicationDirPath() + u"/../share/qorvex/translations"_s,
            QStringLiteral(QORVEX_BUILD_TRANSLATIONS)};
}

bool InstallWindowTranslation(QCoreApplication& app) {
    const QLocale locale = QLocale::system();
    // Qt's standard dialogs (colours, files) in the same language, where the
    // system has Qt's translations.
    auto* qt = new QTranslator(&app);
    if (qt->load(locale, u"qtbase"_s, u"_"_s, QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(qt);
    else
        delete qt;

    // The languages in the user's order; English is the texts themselves, so
    // it ends the search rather than letting a later language take over.
    for (QString language : locale.uiLanguages()) {
        if (language == u"C"_s || language.startsWith(u"en"_s)) return false;
        language.replace(u'-', u'_');
        for (const QString& folder : TranslationFolders()) {
            auto* own = new QTranslator(&app);
            if (own->load(u"qorvex_"_s + language, folder)) {
                QCoreApplication::installTranslator(own);
                return true;
            }
            delete own;
        }
    }
    return false;
}

}  // namespace qv
