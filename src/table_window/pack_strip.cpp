// The pack strip.
#include "table_window/pack_strip.h"

#include <QComboBox>
#include <QLabel>
#include <QRadioButton>

#include "platform/card_image.h"
#include "platform/fonts.h"
#include "platform/qt_strings.h"
#include "platform/twips.h"
#include "table_window/plain_label.h"
#include "table_window/table_texts.h"

namespace karvelon {

namespace {

// The order matches the values of Action: choose() uses the action as an index into these buttons,
// and chosen_action() reads button 1 as discard and 2 as wonder.
constexpr std::array<const char*, 3> kBuildOptions{"Build", "Discard for 3 Coins",
                                                   "Build to Wonder"};

QComboBox* make_list(const QString& name, Place place, QWidget* parent) {
    auto* list = new QComboBox(parent);
    list->setObjectName(name);
    list->setGeometry(pixels(place));
    list->hide();
    return list;
}

// Fills `list` with `items` unless it holds them already, and selects `chosen` (or item 0).
void fill_list(QComboBox* list, const QStringList& items, const QString& chosen) {
    // Compares the counts first and then the texts up to the first difference, so an unchanged
    // list is not emptied and filled again.
    bool same = list->count() == items.size();
    for (int j = 0; same && j < items.size(); ++j) {
        same = list->itemText(j) == items[j];
    }
    if (!same) {
        list->clear();
        list->addItems(items);
    }
    // A null string means that no choice is to be kept. A text that is no longer among the items
    // gives -1 from indexOf() and so falls back to item 0 as well.
    const int found = chosen.isNull() ? -1 : static_cast<int>(items.indexOf(chosen));
    list->setCurrentIndex(found >= 0 ? found : 0);
}

}  // namespace

// The widgets are children of the table, as is the strip itself, so Qt deletes them with it. The
// Solutions buffer is made once and reused for each slot.
PackStrip::PackStrip(const CardPictures& pictures, QWidget* table)
    : QObject(table), pictures_(pictures), solutions_(std::make_unique<Solutions>()) {
    setObjectName("packStrip");
    const QFont slab = slab_font(12, true);
    choose_label_ = make_label("Label1", kChooseLabel, table);
    choose_label_->setText("Choose a card to use: ");
    choose_label_->setFont(slab);

    build_frame_ = new QWidget(table);
    build_frame_->setObjectName("frameBuild");
    build_frame_->setGeometry(pixels(kBuildFrame));
    for (int j = 0; j < 3; ++j) {
        auto* option = new QRadioButton(kBuildOptions[static_cast<std::size_t>(j)], build_frame_);
        option->setObjectName(indexed("optBuild", j));
        option->setGeometry(pixels(build_option_place(j)));
        build_option_[static_cast<std::size_t>(j)] = option;
    }
    // Radio buttons with the same parent exclude one another, so checking this one clears the
    // others, and one option is chosen from the start.
    build_option_[0]->setChecked(true);

    for (int i = 0; i < kDraftSlots; ++i) {
        const auto at = static_cast<std::size_t>(i);
        draft_[at] = new CardImage(indexed("imgDraft", i), pixels(draft_place(i)), table);
        draft_[at]->hide();
        connect(draft_[at], &CardImage::clicked, this, [this, i] { emit card_clicked(i); });
        connect(draft_[at], &CardImage::mouse_moved, this, &PackStrip::card_mouse_moved);
        cost_label_[at] = make_label(indexed("lblCost", i), cost_label_place(i), table);
        cost_label_[at]->setFont(slab);
        cost_label_[at]->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
        cost_label_[at]->hide();
        cost_list_[at] = make_list(indexed("cmbCost", i), cost_list_place(i), table);
    }
    wonder_cost_label_ = make_label("lblWonderCost", kWonderCostLabel, table);
    wonder_cost_list_ = make_list("cmbWonderCost", kWonderCostList, table);
}

PackStrip::~PackStrip() = default;

// Draws the whole strip for the human's pack and starts the choices over: Build is checked and
// each list goes to its first payment. Use keep_lists_in_step() where the person's choices should
// survive.
void PackStrip::draw(Game& game) {
    const GameState& s = game.state();
    const auto& pack = s.packs[static_cast<std::size_t>(s.human_pack)];
    const int n = row_length(s.packs, s.human_pack);
    for (int i = 0; i < kDraftSlots; ++i) {
        const auto at = static_cast<std::size_t>(i);
        if (i >= n) {
            // A slot left over keeps its picture, tag and texts for when it is shown again.
            draft_[at]->hide();
            cost_label_[at]->hide();
            cost_list_[at]->hide();
            continue;
        }
        const CardId card = pack[at];
        // The tag holds the card last shown in the slot, so the picture is set only when the card
        // differs.
        if (draft_[at]->tag() != card) {
            draft_[at]->show_card(card, pictures_);
        }
        draft_[at]->show();
        draw_costs(game, i, card, false);
    }
    build_option_[0]->setChecked(true);
    // The stage payment has no card; kEnd only fills the argument, which draw_costs() does not
    // read for this slot.
    draw_costs(game, Table::kWonderPayment, kEnd, false);
    drawn_ = true;
    // Remembers the rows these costs were worked out from, for keep_lists_in_step() to compare
    // with.
    rows_ = rows_of(s);
}

void PackStrip::keep_lists_in_step(Game& game) {
    // Payments are searched again only if the rows they depend on have changed since the last
    // drawing; before the first drawing there is nothing to update.
    if (!drawn_ || rows_of(game.state()) == rows_) {
        return;
    }
    for (int i = 0; i < kDraftSlots; ++i) {
        const auto at = static_cast<std::size_t>(i);
        // isHidden() tells whether the slot itself was hidden, whereas isVisible() would also be
        // false while the window is not on screen.
        if (!draft_[at]->isHidden()) {
            draw_costs(game, i, static_cast<CardId>(draft_[at]->tag()), true);
        }
    }
    draw_costs(game, Table::kWonderPayment, kEnd, true);
    rows_ = rows_of(game.state());
}

// Shows how the human, player 0, can pay for one slot or for the next wonder stage: a label for no
// solution or a single one, a list for two or more. Just one of the two widgets is visible
// afterwards.
void PackStrip::draw_costs(Game& game, int slot, CardId card, bool keep_choice) {
    const GameState& s = game.state();
    const bool stage = slot == Table::kWonderPayment;
    QLabel* label = stage ? wonder_cost_label_ : cost_label_[static_cast<std::size_t>(slot)];
    QComboBox* list = stage ? wonder_cost_list_ : cost_list_[static_cast<std::size_t>(slot)];
    Solutions& solutions = *solutions_;
    // A wonder stage is searched by the stages built so far and the wonder, a card by -1 in place
    // of the stage and its own number.
    const int count = stage ? game.get_payment_solutions(solutions, 0, s.wonder_stages_built[0],
                                                         s.player_wonder[0])
                            : game.get_payment_solutions(solutions, 0, -1, card);
    if (count <= 1) {
        const std::string first = count == 1 ? game.format_solution(solutions[0]) : "";
        // Only the chosen branch is evaluated, so card_coin_cost is never indexed with the kEnd
        // that a stage passes.
        label->setText(QString::fromStdString(
            stage ? wonder_cost_caption(count, first)
                  : cost_caption(count, first,
                                 game.catalogue().card_coin_cost[static_cast<std::size_t>(card)])));
        list->hide();
        label->show();
        return;
    }
    // The list keeps the solutions in the order the payment will sort them into.
    sort_solutions(solutions, count);
    QStringList items;
    items.reserve(count);
    for (int j = 0; j < count; ++j) {
        items << QString::fromStdString(
            game.format_solution(solutions[static_cast<std::size_t>(j)]));
    }
    // The choice is kept by its text, because its position may change: a payment at index 2 that
    // is now sorted to index 0 is selected there. It has to be read before fill_list() clears the
    // list, and a hidden list has no current choice to keep.
    const QString chosen = keep_choice && !list->isHidden() ? list->currentText() : QString();
    fill_list(list, items, chosen);
    label->hide();
    list->show();
}

Action PackStrip::chosen_action() const {
    if (build_option_[1]->isChecked()) {
        return Action::kDiscard;
    }
    return build_option_[2]->isChecked() ? Action::kBuildWonder : Action::kBuild;
}

int PackStrip::chosen_payment(int slot) const {
    if (slot == Table::kWonderPayment) {
        return wonder_cost_list_->currentIndex();
    }
    // A slot outside the strip gives -1, the same answer an empty list gives for its current
    // index.
    if (slot < 0 || slot >= kDraftSlots) {
        return -1;
    }
    return cost_list_[static_cast<std::size_t>(slot)]->currentIndex();
}

PackStrip::Choices PackStrip::choices() const {
    Choices choices{chosen_action(), {}};
    for (int i = 0; i < kDraftSlots; ++i) {
        choices.payments[static_cast<std::size_t>(i)] = chosen_payment(i);
    }
    // The last entry belongs to the wonder stage and those before it to the slots in order;
    // choose() relies on this layout.
    choices.payments.back() = chosen_payment(Table::kWonderPayment);
    return choices;
}

void PackStrip::choose(const Choices& choices) {
    build_option_[static_cast<std::size_t>(choices.action)]->setChecked(true);
    for (std::size_t i = 0; i < choices.payments.size(); ++i) {
        QComboBox* list = i < cost_list_.size() ? cost_list_[i] : wonder_cost_list_;
        // Skips -1, which stands for no choice, and an index past the end: a saved 3 is not
        // applied to a list of three items.
        if (choices.payments[i] >= 0 && choices.payments[i] < list->count()) {
            list->setCurrentIndex(choices.payments[i]);
        }
    }
}

PackStrip::Rows PackStrip::rows_of(const GameState& state) {
    Rows rows{state.num_players, {}};
    // Without players there are no neighbours to look up, so the picks stay zeroed and two such
    // results compare equal.
    if (state.num_players < 1) {
        return rows;
    }
    // The rows the human's payment search reads.
    const std::array<int, 3> players{0, state.next_player(0), state.previous_player(0)};
    for (std::size_t j = 0; j < players.size(); ++j) {
        rows.picks[j] = state.picks[static_cast<std::size_t>(players[j])];
    }
    return rows;
}

}  // namespace karvelon
