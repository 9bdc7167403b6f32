// The seam between the rules and the screen: every call the rules make to the table display.
// The main window implements it; tests, benchmarks and simulations use HeadlessTable.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "catalogue/catalogue.h"

namespace karvelon {

// The settings the rules read, as the settings window's lists hold them.
struct Settings {
    std::string num_players = "4";  // comboNumPlayers text
    int wonder_type = 0;            // comboWonderType position: 0 Random, 1 A sides, 2 B sides
    std::string sort = "Color";     // comboSort text
    std::string detail = "No";      // comboDetail text
};

// The action chosen in optBuild for a click on the pack.
enum class Action { kBuild = 0, kDiscard = 1, kBuildWonder = 2 };

class Table {
  public:
    virtual ~Table() = default;

    // txtLog: one line, which the table ends with CR LF and scrolls to.
    virtual void log_line(std::string_view line) = 0;
    virtual void clear_log() = 0;
    // lblDiscard, lblAge.
    virtual void set_discard_label(std::string_view text) = 0;
    virtual void set_age_label(std::string_view text) = 0;
    // lblDetail shown or hidden.
    virtual void set_detail_visible(bool visible) = 0;
    // cmbWonder: its lines, one per player, with `selected` the chosen line.
    virtual void set_wonder_lines(std::span<const std::string> lines, int selected) = 0;
    // imgWonder: the board shown, its picture and its tag.
    virtual void show_wonder(WonderId wonder) = 0;
    // The redraws of the pack strip and of the player panels, from the game state.
    virtual void show_packs() = 0;
    virtual void refresh_screen() = 0;

    virtual Settings settings() = 0;
    virtual Action chosen_action() = 0;
    // The position chosen among the human's sorted payment solutions: in cmbCost(slot), or in
    // cmbWonderCost when slot is kWonderPayment.
    virtual int chosen_payment(int slot) = 0;

    // A message with an OK button and no title of its own.
    virtual void show_message(std::string_view text) = 0;
    // A Yes/No question with no icon and no title of its own; true for Yes.
    virtual bool ask_yes_no(std::string_view text) = 0;

    // The discard-pile window, opened on the pile for the human's free build.
    virtual void open_discard_pile(std::string_view caption) = 0;
    virtual void hide_discard_pile() = 0;

    // Ends the program once the current event returns; the game does nothing more meanwhile.
    virtual void end_program() = 0;

    static constexpr int kWonderPayment = -1;
};

}  // namespace karvelon
