// A player panel.
#include "table_window/player_panel.h"

#include <QLabel>

#include "platform/card_image.h"
#include "platform/fonts.h"
#include "platform/qt_strings.h"
#include "platform/twips.h"
#include "table_window/plain_label.h"
#include "table_window/table_texts.h"

namespace karvelon {

// Builds one panel's controls once, hidden and empty, and then refills the same controls at each
// draw. A draw lets panel_slots decide where each built card goes, updates and shows the images it
// names, hides the rest and sets the five labels from the game state.
PlayerPanel::PlayerPanel(int panel, const CardPictures& pictures, QWidget* table)
    : QObject(table), panel_(panel), pictures_(pictures) {
    setObjectName(indexed("playerPanel", panel));
    for (int j = 0; j < kPanelSlots; ++j) {
        // Names and places use a slot number counted across all panels, while slots_ is indexed by
        // j alone: panel 1, j = 4 is slot 34.
        const int slot = kPanelSlots * panel + j;
        auto* image = new CardImage(indexed("imgPicks", slot), pixels(pick_place(slot)), table);
        image->hide();
        connect(image, &CardImage::mouse_moved, this, &PlayerPanel::card_mouse_moved);
        slots_[static_cast<std::size_t>(j)] = image;
    }
    name_ = make_label(indexed("lblName", panel), name_place(panel), table);
    name_->setFont(slab_font(9.75, true));
    // Drawn over the right part of the name's place, so it keeps to the right of it.
    wonder_ = make_label(indexed("lblWonder", panel), wonder_label_place(panel), table);
    wonder_->setAlignment(Qt::AlignRight | Qt::AlignTop);
    score_ = make_label(indexed("lblScore", panel), score_place(panel), table);
    coins_ = make_label(indexed("lblCoins", panel), coins_place(panel), table);
    military_ = make_label(indexed("lblMilitary", panel), military_place(panel), table);
}

void PlayerPanel::draw(Game& game, int player, bool color_layout) {
    const GameState& s = game.state();
    const Catalogue& cat = game.catalogue();
    const auto q = static_cast<std::size_t>(player);
    const auto& row = s.picks[q];
    const PanelSlots placed = panel_slots(panel_, row, cat, color_layout);

    std::array<bool, kPanelSlots> shown{};
    const int first = kPanelSlots * panel_;
    // The row ends at kEnd; entries of `placed` run parallel to it.
    for (std::size_t k = 0; k < placed.size() && row[k] != kEnd; ++k) {
        // This test must come before the subtraction below: a negative value cast to size_t would
        // index far outside the arrays.
        if (placed[k] < 0) {
            continue;
        }
        // Back from the number across all panels to this panel's own index: 34 in panel 1 gives 34
        // - 30 = 4.
        const auto j = static_cast<std::size_t>(placed[k] - first);
        shown[j] = true;
        CardImage* image = slots_[j];
        // A picture is assigned only when the card in the slot changes.
        if (image->tag() != row[k]) {
            image->show_card(row[k], pictures_);
        }
    }
    // An image left unused is only hidden and keeps its card, so the same card coming back to that
    // slot needs no new picture.
    for (std::size_t j = 0; j < slots_.size(); ++j) {
        slots_[j]->setVisible(shown[j]);
    }

    name_->setText(QString::fromStdString(name_label(player)));
    coins_->setText(QString::fromStdString(coins_label(s.coins[q])));
    military_->setText(QString::fromStdString(
        military_label(s.military_tokens[q], s.current_age, game.count_military_tokens(player))));
    score_->setText(QString::fromStdString(score_label(game.get_total_score(player))));
    wonder_->setText(QString::fromStdString(wonder_label(
        cat.wonder_name[static_cast<std::size_t>(s.player_wonder[q])], s.wonder_stages_built[q])));
}

}  // namespace karvelon
