// A main window for the tests: the built pictures, a seeded game with its saves in a folder of
// its own, and the message boxes, the settings and the end of the program answered by the test.
// Positions are set through the game's state, as the rules tests set theirs.
#pragma once

#include <QComboBox>
#include <QImage>
#include <QLabel>
#include <QRadioButton>
#include <QStringList>
#include <QTemporaryDir>
#include <functional>
#include <initializer_list>
#include <memory>
#include <ostream>
#include <string_view>

#include "platform/card_image.h"
#include "table_window/game_window.h"

// Failing tests show texts as texts.
inline void PrintTo(const QString& text, std::ostream* out) {
    *out << '"' << text.toStdString() << '"';
}

namespace karvelon {

class AnsweringBoxes : public MessageBoxes {
  public:
    void show_message(QWidget*, const QString& text) override { messages << text; }
    bool ask_yes_no(QWidget*, const QString& text) override {
        questions << text;
        return answer_yes;
    }

    QStringList messages;
    QStringList questions;
    bool answer_yes = true;
};

class GivenSettings : public SettingsSource {
  public:
    Settings settings() override {
        if (on_read) {
            on_read();
        }
        return given;
    }
    void show_window() override { ++shown; }

    Settings given;
    int shown = 0;
    // Runs at every read, before the answer: a test's fault may throw from it.
    std::function<void()> on_read;
};

// The id of the first card of that name; fails the test when there is none.
CardId card(std::string_view name);

// What the screen shows of `control` once it is painted: its window's pixels where it lies.
// Drawn into the window as for the screen, which QWidget::grab does not always match.
QImage on_screen(QWidget& control);

class TestTable {
  public:
    // A window on a new game of `players`, its generator seeded with `seed`, shown.
    explicit TestTable(int players = 4, std::uint64_t seed = 1, int wonder_type = 0);
    ~TestTable();

    GameWindow& window() { return *window_; }
    Game& game() { return window_->game(); }
    GameState& state() { return window_->game().state(); }
    std::filesystem::path folder() const { return folder_.path().toStdString(); }

    // The control of that object name in the window; fails the test when there is none.
    template <typename Widget>
    Widget* find(const QString& name) const {
        auto* found = window_->findChild<Widget*>(name);
        if (found == nullptr) {
            ADD_FAILURE() << "no control named " << name.toStdString();
        }
        return found;
    }
    CardImage* draft(int slot) const;
    QLabel* cost_label(int slot) const;
    QComboBox* cost_list(int slot) const;
    QRadioButton* option(int option) const;
    CardImage* pick(int slot) const;
    QString text(const QString& label) const;

    // A click on imgDraft(slot), as the mouse gives it.
    void click_draft(int slot);

    // Positions: the human's pack, a player's board, built cards (after the board's resource)
    // and coins.
    TestTable& pack(std::initializer_list<std::string_view> names);
    TestTable& wonder(int player, WonderId w, int stages = 0);
    TestTable& build(int player, std::initializer_list<std::string_view> names);
    TestTable& coins(int player, int amount);
    // The redraws of a turn's end: the panels, then the strip.
    void redraw();

    AnsweringBoxes boxes;
    GivenSettings settings;
    int ended = 0;

  private:
    QTemporaryDir folder_;
    std::unique_ptr<GameWindow> window_;
};

}  // namespace karvelon
