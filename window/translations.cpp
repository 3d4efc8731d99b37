// Loads Qt's Chinese translation so message-box buttons read 确定 and 取消.

#include "translations.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace kestrom {

void translateStandardButtons() {
    auto* buttons = new QTranslator(qApp);
    if (buttons->load(QLocale(QLocale::Chinese, QLocale::China), QStringLiteral("qtbase"),
                      QStringLiteral("_"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(buttons);
}

}  // namespace kestrom
