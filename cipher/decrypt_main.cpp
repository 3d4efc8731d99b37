// 解密: asks for a text file and shifts its first line in place.
#include <QApplication>

#include "cipher/qt_tool.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    return kestrom::cipher::runWithQt(kestrom::cipher::Direction::Decrypt);
}
