// A player panel: the cards one player has built, in three columns, and the labels with the
// player's name, score, coins, conflict results and wonder stage. Its controls stand on the
// table itself, among the others, where their places put them.
#pragma once

#include <QObject>
#include <array>

#include "game/game.h"
#include "platform/pictures.h"
#include "table_window/table_places.h"

class QLabel;
class QWidget;

namespace karvelon {

class CardImage;

class PlayerPanel : public QObject {
    Q_OBJECT

  public:
    // Panel 0 is the left one, 1 the middle, 2 the right. Makes the controls on `table`, over
    // those made before them.
    PlayerPanel(int panel, const CardPictures& pictures, QWidget* table);

    // Draws `player` from the game; `color_layout` fills the columns in the row's order.
    void draw(Game& game, int player, bool color_layout);

  signals:
    void card_mouse_moved(int card, double x, double y, double width, double height);

  private:
    int panel_;
    const CardPictures& pictures_;
    std::array<CardImage*, kPanelSlots> slots_{};
    QLabel* name_;
    QLabel* wonder_;
    QLabel* score_;
    QLabel* coins_;
    QLabel* military_;
};

}  // namespace karvelon
