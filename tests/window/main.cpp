// The window tests' entry point: the Song face is mapped before Qt resolves any font, and the
// translations for the locale are installed, as the program does; one application serves
// every test. The settings file goes to a scratch folder, never the user's own.

#include <gtest/gtest.h>

#include <QApplication>
#include <QTemporaryDir>

#include "fonts.h"
#include "language.h"

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    const QTemporaryDir config;
    qputenv("XDG_CONFIG_HOME", config.path().toLocal8Bit());
    kestrom::setUpFonts();
    QApplication app(argc, argv);
    kestrom::installTranslations("kestrom");
    return RUN_ALL_TESTS();
}
