// Reporting a failure that ends the program.
#include "platform/fatal_error.h"

#include <QGuiApplication>
#include <QMessageBox>
#include <cstdio>

namespace karvelon {

namespace {

// On these nobody sees a window, so a modal box would wait for ever.
bool can_ask_user() {
    const QString platform = QGuiApplication::platformName();
    return platform != "offscreen" && platform != "minimal";
}

}  // namespace

void show_fatal_error(const QString& text) {
    std::fprintf(stderr, "karvelon: %s\n", qUtf8Printable(text));
    std::fflush(stderr);
    if (can_ask_user()) {
        QMessageBox::critical(nullptr, "Karvelon", text);
    }
}

}  // namespace karvelon
