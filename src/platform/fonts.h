// The game's two typefaces as Debian has them: "Rockwell", a slab serif, is Roboto Slab, and
// "MS Sans Serif" is DejaVu Sans, in its condensed face. Sizes are in points at 96 dots an inch, as
// the game gives them, and are set in pixels, so that text keeps its size beside controls placed in
// pixels.
#pragma once

#include <QFont>

namespace karvelon {

QFont slab_font(double points, bool bold);
QFont sans_font(double points);

// Loads the system's font configuration, which the first text laid out would otherwise wait
// for. Safe on any thread, also before the application object exists, so that start-up can
// have it done while the application connects to the display.
void load_font_configuration();

}  // namespace karvelon
