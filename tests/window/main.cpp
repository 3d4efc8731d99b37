// The window tests' entry point: the Song face is mapped before Qt resolves any font, and the
// translations for the locale are installed, as the program does; one application serves
// every test.

#include <gtest/gtest.h>

#include <QApplication>

#include "fonts.h"
#include "language.h"

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    kestrom::setUpFonts();
    QApplication app(argc, argv);
    kestrom::installTranslations("kestrom");
    return RUN_ALL_TESTS();
}
