// Reporting a failure that ends the program.
#include "platform/fatal_error.h"

#include <QGuiApplication>
#include <cstdio>

#include "platform/message_boxes.h"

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
        // The game's own box, which wraps a long path rather than cutting it off.
        MessageBoxes().show_message(nullptr, text);
    }
}

}  // namespace karvelon
