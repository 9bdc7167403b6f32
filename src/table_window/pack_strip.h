// The pack strip: the cards of the pack the human holds, what building each would cost, the
// action for a click and the cost of the next wonder stage. Its controls stand on the table
// itself, among the others, where their places put them.
#pragma once

#include <QObject>
#include <array>
#include <memory>

#include "game/game.h"
#include "platform/pictures.h"
#include "table_window/table_places.h"

class QComboBox;
class QLabel;
class QRadioButton;
class QWidget;

namespace karvelon {

class CardImage;

class PackStrip : public QObject {
    Q_OBJECT

  public:
    // Makes the controls on `table`, over those made before them.
    PackStrip(const CardPictures& pictures, QWidget* table);
    ~PackStrip() override;

    // show_packs: the whole strip redrawn from the game, "Build" chosen, every list on item 0.
    void draw(Game& game);
    // Once the built cards the lists were made from stand in another order (the panels sort what
    // they show), the build's own search finds solutions of equal cost in another order too:
    // the lists are made again in that order, keeping the action and each chosen solution.
    void keep_lists_in_step(Game& game);

    Action chosen_action() const;
    // The position chosen in cmbCost(slot), or in cmbWonderCost for Table::kWonderPayment.
    int chosen_payment(int slot) const;

    // What the human has chosen on the strip, to be chosen again once the strip is drawn anew
    // from the same position, as the guard does when it puts an event back.
    struct Choices {
        Action action = Action::kBuild;
        std::array<int, kDraftSlots + 1> payments{};  // cmbCost(0..6), then cmbWonderCost
    };
    Choices choices() const;
    void choose(const Choices& choices);

  signals:
    void card_clicked(int slot);
    void card_mouse_moved(int card, double x, double y, double width, double height);

  private:
    // The costs under the card in `slot`, or of the next stage for Table::kWonderPayment.
    void draw_costs(Game& game, int slot, CardId card, bool keep_choice);

    const CardPictures& pictures_;
    std::array<CardImage*, kDraftSlots> draft_{};
    std::array<QLabel*, kDraftSlots> cost_label_{};
    std::array<QComboBox*, kDraftSlots> cost_list_{};
    QLabel* choose_label_;
    QWidget* build_frame_;
    std::array<QRadioButton*, 3> build_option_{};
    QLabel* wonder_cost_label_;
    QComboBox* wonder_cost_list_;

    // The built cards of the human and its neighbours as the lists were last made from them.
    struct Rows {
        int num_players = 0;
        std::array<std::array<CardId, kPickSlots>, 3> picks{};
        bool operator==(const Rows&) const = default;
    };
    static Rows rows_of(const GameState& state);
    bool drawn_ = false;
    Rows rows_;
    std::unique_ptr<Solutions> solutions_;
};

}  // namespace karvelon
