// The front end's test program: a Qt application on the offscreen platform around GoogleTest.
#include <gtest/gtest.h>

#include <QApplication>

#include "built_program.h"

int main(int argc, char** argv) {
    // Whatever the environment says: no test may need, or wait on, a screen.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // As in the program: the main window ends it, and closing another window never does.
    QApplication::setQuitOnLastWindowClosed(false);
    ::testing::InitGoogleTest(&argc, argv);
    const int failed = RUN_ALL_TESTS();
    karvelon::unload_built_cards();
    return failed;
}
