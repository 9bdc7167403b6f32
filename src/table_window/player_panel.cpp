// A player panel.
#include "table_window/player_panel.h"

#include <QLabel>

#include "platform/card_image.h"
#include "platform/fonts.h"
#include "table_window/placing.h"
#include "table_window/plain_label.h"
#include "table_window/table_texts.h"

namespace karvelon {

namespace {

Place panel_place(int panel) {
    const int first = kPanelSlots * panel;
    const std::array<Place, 7> corners{
        pick_place(first),                    // column 0, bottom row
        pick_place(first + kPanelSlots - 1),  // column 2, top row
        name_place(panel),
        wonder_label_place(panel),
        score_place(panel),
        coins_place(panel),
        military_place(panel),
    };
    return bounding_place(corners);
}

QLabel* make_label(const char* name, int panel, Place place, Place box, QWidget* parent) {
    auto* label = new PlainLabel(parent);
    label->setObjectName(QString("%1(%2)").arg(name).arg(panel));
    label->setGeometry(pixels_in(place, box));
    return label;
}

}  // namespace

PlayerPanel::PlayerPanel(int panel, const CardPictures& pictures, QWidget* parent)
    : QWidget(parent), panel_(panel), pictures_(pictures) {
    setObjectName(QString("playerPanel(%1)").arg(panel));
    const Place box = panel_place(panel);
    setGeometry(pixels(box));
    for (int j = 0; j < kPanelSlots; ++j) {
        const int slot = kPanelSlots * panel + j;
        auto* image = new CardImage(QString("imgPicks(%1)").arg(slot),
                                    pixels_in(pick_place(slot), box), this);
        image->hide();
        connect(image, &CardImage::mouse_moved, this, &PlayerPanel::card_mouse_moved);
        slots_[static_cast<std::size_t>(j)] = image;
    }
    name_ = make_label("lblName", panel, name_place(panel), box, this);
    name_->setFont(slab_font(9.75, true));
    // Drawn over the right part of the name's place, so it keeps to the right of it.
    wonder_ = make_label("lblWonder", panel, wonder_label_place(panel), box, this);
    wonder_->setAlignment(Qt::AlignRight | Qt::AlignTop);
    score_ = make_label("lblScore", panel, score_place(panel), box, this);
    coins_ = make_label("lblCoins", panel, coins_place(panel), box, this);
    military_ = make_label("lblMilitary", panel, military_place(panel), box, this);
}

void PlayerPanel::draw(Game& game, int player, bool color_layout) {
    const GameState& s = game.state();
    const Catalogue& cat = game.catalogue();
    const auto q = static_cast<std::size_t>(player);
    const auto& row = s.picks[q];
    const PanelSlots placed = panel_slots(panel_, row, cat, color_layout);

    std::array<bool, kPanelSlots> shown{};
    const int first = kPanelSlots * panel_;
    for (std::size_t k = 0; k < placed.size() && row[k] != kEnd; ++k) {
        if (placed[k] < 0) {
            continue;
        }
        const auto j = static_cast<std::size_t>(placed[k] - first);
        shown[j] = true;
        CardImage* image = slots_[j];
        // A picture is assigned only when the card in the slot changes.
        if (image->tag() != row[k]) {
            image->show_card(row[k], pictures_);
        }
    }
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
