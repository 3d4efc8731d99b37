// 加密: asks for a text file and shifts its first line in place.
#include <QApplication>

#include "cipher/qt_tool.h"
#include "desktop_entry.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    kestrom::presentAsDesktopEntry(KESTROM_DESKTOP_ID);
    return kestrom::cipher::runWithQt(kestrom::cipher::Direction::Encrypt);
}
