// The typefaces.
#include "platform/fonts.h"

#include <fontconfig/fontconfig.h>

#include <QStringList>
#include <cmath>

namespace karvelon {

namespace {

QFont font_of(const QStringList& families, QFont::StyleHint hint, double points) {
    QFont font;
    font.setFamilies(families);
    font.setStyleHint(hint);
    font.setPixelSize(static_cast<int>(std::lround(points * 96.0 / 72.0)));
    return font;
}

}  // namespace

QFont slab_font(double points, bool bold) {
    QFont font = font_of({"Roboto Slab", "DejaVu Serif"}, QFont::Serif, points);
    font.setBold(bold);
    return font;
}

QFont sans_font(double points) {
    // The condensed face keeps close to the old face's narrow letters, so that captions fit the
    // places made for them.
    return font_of({"DejaVu Sans Condensed", "DejaVu Sans"}, QFont::SansSerif, points);
}

void load_font_configuration() {
    // Qt's font database starts from the same configuration, which this loads once per process.
    FcInit();
}

}  // namespace karvelon
