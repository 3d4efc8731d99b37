// Choosing the language from the locale and installing the catalogues for it.

#include "language.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QString>
#include <QTranslator>

namespace kestrom {

bool englishAsked() {
    const QStringList asked = QLocale::system().uiLanguages();
    return !asked.isEmpty() && QLocale(asked.first()).language() == QLocale::English;
}

void installTranslations(const char* name) {
    auto* translator = new QTranslator(QCoreApplication::instance());
    const bool loaded =
        englishAsked()
            ? translator->load(QStringLiteral(":/translations/%1_en.qm").arg(QLatin1String(name)))
            : translator->load(QLocale(QLocale::Chinese, QLocale::China), QStringLiteral("qtbase"),
                               QStringLiteral("_"),
                               QLibraryInfo::path(QLibraryInfo::TranslationsPath));
    if (loaded)
        QCoreApplication::installTranslator(translator);
    else
        delete translator;
}

const Language& installedLanguage() {
    static const Language installed{
        [](const CatalogueText& t) {
            return QCoreApplication::translate(t.context, t.source).toStdString();
        },
        [](const CatalogueText& t, long count) {
            return QCoreApplication::translate(t.context, t.source, nullptr, int(count))
                .toStdString();
        }};
    return installed;
}

}  // namespace kestrom
