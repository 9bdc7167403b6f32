// The texts the main window shows: captions of the pack strip, the panels' labels, the board
// list's lines and the card detail. No Qt here; the widgets only assign what these return.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "catalogue/catalogue.h"

namespace karvelon {

// lblCost under a card with `count` payment solutions, the first of them shown as
// `first_solution`: "N/A" when it cannot be built, the coin cost when that is all it takes,
// else the one solution's text. With several solutions the list shows them instead.
std::string cost_caption(int count, std::string_view first_solution, int coin_cost);
// lblWonderCost: "(N/A)" or the one solution's text in brackets.
std::string wonder_cost_caption(int count, std::string_view first_solution);

// The labels of a player panel.
std::string name_label(int player);
std::string coins_label(int coins);
// The conflict results of the finished ages, against the next then the previous player.
std::string military_label(std::span<const std::int16_t> tokens, int current_age, int total);
std::string score_label(double total);
std::string wonder_label(std::string_view wonder_name, int stages_built);
std::string age_label(int current_age);

// A line of cmbWonder with its stage count brought up to `built`; unchanged when its digit
// already says so.
std::string updated_wonder_line(std::string_view line, int built, int stages);

// The descriptions the card detail shows, each line ended by CR.
std::string card_detail(const Catalogue& catalogue, CardId card);
std::string wonder_detail(const Catalogue& catalogue, WonderId wonder);

// The game ends its lines with CR alone (or CR LF): each becomes one '\n'.
std::string with_line_breaks(std::string_view text);

// Whether a mouse position lies on a control of that size; the right and bottom edges count.
constexpr bool inside_control(double x, double y, double width, double height) {
    return x >= 0 && y >= 0 && x <= width && y <= height;
}

}  // namespace karvelon
