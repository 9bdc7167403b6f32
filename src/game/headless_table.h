// A table without a screen: records what the rules asked of it and answers as it is told.
#pragma once

#include <string>
#include <vector>

#include "game/table.h"

namespace karvelon {

// The fields are public: a caller sets the answers beforehand and reads the records afterwards.
// Log lines, messages and questions pile up, while labels and flags keep only the latest value.
class HeadlessTable : public Table {
  public:
    void log_line(std::string_view line) override { log.emplace_back(line); }
    // A new game calls this, so the log then holds only lines written since.
    void clear_log() override { log.clear(); }
    void set_discard_label(std::string_view text) override { discard_label = text; }
    void set_age_label(std::string_view text) override { age_label = text; }
    void set_detail_visible(bool visible) override { detail_visible = visible; }
    void set_wonder_lines(std::span<const std::string> lines, int selected) override {
        // Copied, because the span may point into an array that lives only as long as the call, as
        // in Game::show_wonder_lines.
        wonder_lines.assign(lines.begin(), lines.end());
        wonder_line = selected;
    }
    void show_wonder(WonderId wonder) override { wonder_shown = wonder; }
    void show_packs() override { ++show_packs_calls; }
    void refresh_screen() override { ++refresh_calls; }
    Settings settings() override { return settings_given; }
    Action chosen_action() override { return action; }
    int chosen_payment(int slot) override {
        // Every slot other than kWonderPayment gets the same answer.
        return slot == kWonderPayment ? wonder_payment : payment;
    }
    void show_message(std::string_view text) override { messages.emplace_back(text); }
    bool ask_yes_no(std::string_view text) override {
        questions.emplace_back(text);
        // One answer serves every question until the field is changed.
        return answer_yes;
    }
    void open_discard_pile(std::string_view caption) override {
        discard_pile_open = true;
        discard_pile_caption = caption;
    }
    // The caption stays, so it still tells how the window was last opened.
    void hide_discard_pile() override { discard_pile_open = false; }
    void end_program() override { ended = true; }

    // What the rules asked.
    std::vector<std::string> log;
    std::string discard_label;
    std::string age_label;
    bool detail_visible = false;
    std::vector<std::string> wonder_lines;
    // -1 until the first set_wonder_lines, as line numbers start at 0.
    int wonder_line = -1;
    // -1 until a wonder is shown; the ids dealt start at 0.
    WonderId wonder_shown = -1;
    int show_packs_calls = 0;
    int refresh_calls = 0;
    std::vector<std::string> messages;
    std::vector<std::string> questions;
    bool discard_pile_open = false;
    std::string discard_pile_caption;
    // The table's own record of the request, separate from the flag behind Game::ended().
    bool ended = false;

    // How it answers.
    Settings settings_given;
    Action action = Action::kBuild;
    int payment = 0;
    int wonder_payment = 0;
    bool answer_yes = true;
};

}  // namespace karvelon
