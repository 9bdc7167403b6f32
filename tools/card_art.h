// The card pictures: the small one shown in the pack and the player panels, and the large one
// of the card detail, both drawn from the catalogue row of a card.
#pragma once

#include <QImage>
#include <QSize>

#include "catalogue/catalogue.h"
#include "platform/twips.h"

namespace karvelon {

// The image controls the pictures are shown in, in display pixels.
inline constexpr QSize kSmallCardSize(twips(1545), twips(600));
inline constexpr QSize kBigCardSize(twips(3120), twips(4800));

QImage draw_small_card(const Catalogue& catalogue, CardId card);
QImage draw_big_card(const Catalogue& catalogue, CardId card);

}  // namespace karvelon
