// The window tests' entry point: the Song face is mapped before Qt resolves any font, as the
// program does, and one application serves every test.

#include <gtest/gtest.h>

#include <QApplication>

#include "fonts.h"

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    kestrom::setUpFonts();
    QApplication app(argc, argv);
    return RUN_ALL_TESTS();
}
