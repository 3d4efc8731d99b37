// 加密: shifts the first line of each text file named on its command line in place, or asks for
// one in an input box.
#include "cipher/qt_tool.h"

int main(int argc, char** argv) {
    return kestrom::cipher::runToolProgram(kestrom::cipher::Direction::Encrypt, argc, argv,
                                           KESTROM_DESKTOP_ID);
}
