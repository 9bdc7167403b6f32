// A control's place in twips, the unit the game gives every place and size in. No Qt here, so
// that the tables of places can be tested without it; platform/twips.h turns a place into pixels.
#pragma once

namespace karvelon {

// Left, top, width and height in twips.
struct Place {
    int left;
    int top;
    int width;
    int height;

    bool operator==(const Place&) const = default;
};

}  // namespace karvelon
