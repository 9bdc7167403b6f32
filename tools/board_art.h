// The wonder board pictures: one per side, with its resource and its stages, drawn from the
// catalogue rows of the side.
#pragma once

#include <QImage>
#include <QSize>

#include "catalogue/catalogue.h"
#include "platform/twips.h"

namespace karvelon {

// The board's image control, in display pixels.
inline constexpr QSize kBoardSize(twips(9240), twips(3480));

QImage draw_board(const Catalogue& catalogue, WonderId wonder);

}  // namespace karvelon
