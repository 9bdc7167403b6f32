// Reporting a failure that ends the program before it can be played.
#pragma once

#include <QString>

namespace karvelon {

// Writes text to standard error and, where someone can answer it, shows it in a modal message
// box; returns once the box is closed. Qt's headless platforms get the error output only.
void show_fatal_error(const QString& text);

}  // namespace karvelon
