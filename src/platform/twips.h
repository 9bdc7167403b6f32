// Twips, the unit the windows' places and sizes are given in, and their conversion to pixels.
#pragma once

#include <QRect>

#include "platform/place.h"

namespace karvelon {

// 15 twips make a pixel at 96 dpi; Qt's high-dpi scaling takes it from there.
inline constexpr int kTwipsPerPixel = 15;

// Pixels of a length or coordinate in twips, to the nearest pixel.
constexpr int twips(int length) {
    return length >= 0 ? (length + kTwipsPerPixel / 2) / kTwipsPerPixel
                       : -((-length + kTwipsPerPixel / 2) / kTwipsPerPixel);
}

// A control's place, given as left, top, width and height in twips.
constexpr QRect twips_rect(int left, int top, int width, int height) {
    return QRect(twips(left), twips(top), twips(width), twips(height));
}

constexpr QRect pixels(Place place) {
    return twips_rect(place.left, place.top, place.width, place.height);
}

}  // namespace karvelon
