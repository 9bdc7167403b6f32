// Twips places turned into widget geometry, exact to the pixel relative to the client area
// however the controls are grouped.
#pragma once

#include <QRect>

#include "platform/twips.h"
#include "table_window/table_places.h"

namespace karvelon {

// The geometry of a control at `place` inside a group that stands at `group`.
inline QRect pixels_in(Place place, Place group) {
    return pixels(place).translated(-twips(group.left), -twips(group.top));
}

}  // namespace karvelon
