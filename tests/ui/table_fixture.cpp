// The test table.
#include <gtest/gtest.h>

#include "table_fixture.h"

#include <QApplication>
#include <QScreen>
#include <QTest>

#include "built_program.h"

namespace karvelon {

// Gives a test a live game window and lets it steer the game by writing to the game state and
// clicking controls. pack, wonder, build and coins change only the state, so redraw has to follow
// before the controls show the new position. wonder empties the player's row of built cards, so it
// must come before build. Controls are looked up by object name at each call.
CardId card(std::string_view name) {
    const CardId id = built_cards()->catalogue.find_card(name);
    EXPECT_NE(id, kEnd) << "no card named \"" << name << "\"";
    return id;
}

QImage on_screen(QWidget& control) {
    QWidget* window = control.window();
    // An unexposed window has nothing on the screen to grab, so the exposure has to come before
    // the repaint.
    EXPECT_TRUE(QTest::qWaitForWindowExposed(window));
    control.repaint();
    // grabWindow counts from the window's corner, so the control's own origin is translated first.
    const QPoint at = control.mapTo(window, QPoint(0, 0));
    return window->screen()
        ->grabWindow(window->winId(), at.x(), at.y(), control.width(), control.height())
        .toImage();
}

TestTable::TestTable(int players, std::uint64_t seed, int wonder_type) {
    EXPECT_TRUE(folder_.isValid());
    settings.given.num_players = std::to_string(players);
    settings.given.wonder_type = wonder_type;
    window_ = std::make_unique<GameWindow>(*built_cards(), Random::seeded(seed),
                                           folder_.path().toStdString());
    // The boxes, the settings and the end callback are attached before start(), so whatever
    // starting a game asks for already reaches the test's own objects.
    window_->set_message_boxes(&boxes);
    window_->set_settings_source(&settings);
    window_->set_program_end([this] { ++ended; });
    window_->start();
    window_->show();
    QApplication::processEvents();
}

TestTable::~TestTable() = default;

CardImage* TestTable::draft(int slot) const {
    return find<CardImage>(QString("imgDraft(%1)").arg(slot));
}

QLabel* TestTable::cost_label(int slot) const {
    return find<QLabel>(QString("lblCost(%1)").arg(slot));
}

QComboBox* TestTable::cost_list(int slot) const {
    return find<QComboBox>(QString("cmbCost(%1)").arg(slot));
}

QRadioButton* TestTable::option(int option) const {
    return find<QRadioButton>(QString("optBuild(%1)").arg(option));
}

CardImage* TestTable::pick(int slot) const {
    return find<CardImage>(QString("imgPicks(%1)").arg(slot));
}

QString TestTable::text(const QString& label) const {
    const QLabel* found = find<QLabel>(label);
    // find has already failed the test for a missing label; the empty text lets it run on without
    // following a null pointer.
    return found != nullptr ? found->text() : QString();
}

void TestTable::click_draft(int slot) {
    QTest::mouseClick(draft(slot), Qt::LeftButton);
}

TestTable& TestTable::pack(std::initializer_list<std::string_view> names) {
    auto& row = state().packs[static_cast<std::size_t>(state().human_pack)];
    // Clearing the whole row first means a short pack leaves no old cards behind: two names fill
    // slots 0 and 1, and kEnd stays in the rest.
    row.fill(kEnd);
    std::size_t i = 0;
    for (const std::string_view name : names) {
        row[i++] = card(name);
    }
    return *this;
}

TestTable& TestTable::wonder(int player, WonderId w, int stages) {
    const auto p = static_cast<std::size_t>(player);
    GameState& s = state();
    s.player_wonder[p] = w;
    s.wonder_stages_built[p] = static_cast<std::int16_t>(stages);
    // The row restarts with the board's resource alone, and cards from build are then added to it.
    s.picks[p].fill(kEnd);
    add_to_row(s.picks, player,
               card(built_cards()->catalogue.wonder_resource[static_cast<std::size_t>(w)]));
    return *this;
}

TestTable& TestTable::build(int player, std::initializer_list<std::string_view> names) {
    for (const std::string_view name : names) {
        add_to_row(state().picks, player, card(name));
    }
    return *this;
}

TestTable& TestTable::coins(int player, int amount) {
    state().coins[static_cast<std::size_t>(player)] = static_cast<std::int16_t>(amount);
    return *this;
}

void TestTable::redraw() {
    game().refresh_screen();
    game().show_packs();
}

}  // namespace karvelon
