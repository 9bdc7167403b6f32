// The main window's texts.
#include "table_window/table_texts.h"

#include "game/text.h"

namespace karvelon {

// Turns game values and catalogue entries into the strings the table displays, without keeping any
// state. Short captions are joined directly, while the card and wonder details share resource_list
// for their costs and separate lines with CR. with_line_breaks converts such text to '\n' for
// display.
std::string cost_caption(int count, std::string_view first_solution, int coin_cost) {
    if (count == 0) {
        return "N/A";
    }
    if (count == 1 && coin_cost > 0) {
        return concat(coin_cost);
    }
    return std::string(first_solution);
}

std::string wonder_cost_caption(int count, std::string_view first_solution) {
    return count == 0 ? std::string("(N/A)") : concat("(", first_solution, ")");
}

std::string name_label(int player) {
    return player == 0 ? std::string("Human") : concat("AI ", player);
}

std::string coins_label(int coins) {
    return concat("Coins: ", coins);
}

std::string military_label(std::span<const std::int16_t> tokens, int current_age, int total) {
    std::string results;
    // Age 1 has no finished age, so the loop does not run; in age 3 it takes f = 0 and 1, the
    // token pairs at 0, 1 and 2, 3. Tokens 1, -1, 3, 3 with a total of 6 give "Military Total:
    // 1/-1/3/3 = 6". The size test keeps the second index of a pair inside the span.
    for (int f = 0; f <= current_age - 2 && 2 * f + 1 < static_cast<int>(tokens.size()); ++f) {
        if (!results.empty()) {
            results += '/';
        }
        results += concat(tokens[static_cast<std::size_t>(2 * f)], '/',
                          tokens[static_cast<std::size_t>(2 * f + 1)]);
    }
    return concat("Military Total: ", results, " = ", total);
}

std::string score_label(double total) {
    return concat("Score: ", whole_number(total));
}

std::string wonder_label(std::string_view wonder_name, int stages_built) {
    return concat(wonder_name, " - Stage ", stages_built);
}

std::string age_label(int current_age) {
    // Only age 2 passes right; any other value reads as left.
    return concat("Age: ", current_age, current_age == 2 ? " (Pass Right)" : " (Pass Left)");
}

std::string updated_wonder_line(std::string_view line, int built, int stages) {
    // The line ends in "<built> of <stages>)", each count one digit.
    constexpr std::size_t kTail = 7;
    if (line.size() < kTail) {
        return std::string(line);
    }
    // The built count is the first of the last seven characters: in "(1 of 3)" it is the 1.
    const char digit = line[line.size() - kTail];
    // Anything but a digit counts as 0, so such a line stays as it is while nothing is built.
    const int shown = digit >= '0' && digit <= '9' ? digit - '0' : 0;
    if (shown == built) {
        return std::string(line);
    }
    // Everything before the digit is kept, the opening bracket included: "(1 of 3)" with built = 2
    // becomes "(2 of 3)".
    return concat(line.substr(0, line.size() - kTail), built, " of ", stages, ")");
}

namespace {

// "Wood x 1Clay x 1": the resources of a row that are not 0, with no separator.
std::string resource_list(const Catalogue& catalogue, const ResourceRow& row) {
    std::string out;
    for (std::size_t r = 0; r < kNumResources; ++r) {
        if (row[r] != 0) {
            out += concat(catalogue.resource_name[r], " x ", row[r]);
        }
    }
    return out;
}

}  // namespace

std::string card_detail(const Catalogue& catalogue, CardId card) {
    const auto k = static_cast<std::size_t>(card);
    std::string out = concat(catalogue.card_name[k], '\r', "Descr: ", catalogue.card_text[k], '\r');
    out += concat(" VPs: ", catalogue.card_vp[k], " Shields: ", catalogue.card_shields[k],
                  " Symbol: ", catalogue.card_science[k], '\r');
    out += concat(" Produces:", resource_list(catalogue, catalogue.card_production[k]), '\r');
    out += " Costs:";
    // A coin cost of 0 is left out; otherwise it stands directly before the resources, as in
    // "$1Wood x 1".
    if (catalogue.card_coin_cost[k] != 0) {
        out += concat("$", catalogue.card_coin_cost[k]);
    }
    out += concat(resource_list(catalogue, catalogue.card_cost[k]), '\r');
    out += "Next in build chain: ";
    const std::string& first = catalogue.card_chain[k][1];
    const std::string& second = catalogue.card_chain[k][2];
    out += first;
    // The comma appears only with a second name; with both empty the line ends after the colon.
    if (!second.empty()) {
        out += concat(", ", second);
    }
    return out;
}

std::string wonder_detail(const Catalogue& catalogue, WonderId wonder) {
    const auto w = static_cast<std::size_t>(wonder);
    std::string out;
    // Only the stages this wonder has are read, numbered from 1 in the text.
    for (int s = 0; s < catalogue.wonder_stages[w]; ++s) {
        const auto i = static_cast<std::size_t>(s);
        out += concat("Stage ", s + 1, " Descr: ", catalogue.wonder_stage_text[w][i], '\r',
                      " VPs: ", catalogue.wonder_stage_vp[w][i],
                      " Coins: ", catalogue.wonder_stage_coins[w][i], '\r',
                      " Costs:", resource_list(catalogue, catalogue.wonder_stage_cost[w][i]), '\r');
    }
    return out;
}

std::string with_line_breaks(std::string_view text) {
    std::string out;
    // The result is never longer than the input, so one reservation is enough.
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\r') {
            out += '\n';
            // Skips the LF of a CR LF pair, which would otherwise give a second line break; an LF
            // without a CR before it is copied as it is.
            if (i + 1 < text.size() && text[i + 1] == '\n') {
                ++i;
            }
        } else {
            out += text[i];
        }
    }
    return out;
}

}  // namespace karvelon
