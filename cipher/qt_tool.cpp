#include "cipher/qt_tool.h"

#include <QApplication>
#include <QString>

#include "cipher/qt_dialogs.h"
#include "cipher/tool.h"

namespace kestrom::cipher {

int runWithQt(Direction d) {
    const QString name = QString::fromUtf8(wordsFor(d).name);
    QApplication::setApplicationName(name);
    QApplication::setApplicationDisplayName(name);
    QtDialogs dialogs;
    return runTool(d, dialogs);
}

}  // namespace kestrom::cipher
