// Start-up, a new game with its boards, the game log, the redraws and the turning of the table.
#include "game/game.h"

#include <cmath>

namespace karvelon {

// Rounds down, not toward zero: 2.9 gives "2" and -0.5 gives "-1".
std::string whole_number(double value) {
    return std::to_string(static_cast<long long>(std::floor(value)));
}

// The catalogue and the table are held by reference, so both must outlive the game.
Game::Game(const Catalogue& catalogue, Table& table, Random random, std::filesystem::path folder)
    : cat_(catalogue), table_(table), random_(random), folder_(std::move(folder)) {}

// The names come first because new_game shows the wonder lines, which use them; new_game itself
// never sets them.
void Game::start() {
    init_players();
    new_game();
}

void Game::init_players() {
    for (int i = 1; i <= 6; ++i) {
        s_.player_name[static_cast<std::size_t>(i)] = concat("AI", i);
    }
    s_.player_name[0] = "Human";
    s_.military_points[1] = 1;
    s_.military_points[2] = 3;
    s_.military_points[3] = 5;
}

namespace {

// The player count from the settings' text; the settings window offers only 3 to 7.
std::int16_t player_count(const std::string& text) {
    int n = 0;
    for (const char c : text) {
        // The test on `n` comes before the multiplication, so `n` never passes 79 and a long run
        // of digits cannot overflow it.
        if (c < '0' || c > '9' || n > kMaxPlayersInGame) {
            n = 0;
            break;
        }
        n = n * 10 + (c - '0');
    }
    // Empty text, a stray character and a number out of range all end as four players: "12" leaves
    // the loop as 12 and becomes 4, while "5" stays 5.
    if (n < kMinPlayersInGame || n > kMaxPlayersInGame) {
        n = 4;
    }
    return static_cast<std::int16_t>(n);
}

}  // namespace

void Game::new_game() {
    // Looks at the old game's phase, so it must run before the phase is reset below.
    if (s_.phase == kPhaseFreeBuild) {
        table_.hide_discard_pile();
    }
    s_.phase = kPhaseNormal;
    s_.human_pack = 0;
    const Settings settings = table_.settings();
    s_.num_players = player_count(settings.num_players);
    s_.current_age = 1;
    s_.middle_player = 0;
    // An end mark in the first slot empties the list; entries behind it stay but are not read as
    // part of it.
    s_.discards[0] = kEnd;
    s_.delayed_halik = -1;
    s_.ai_mode = 0;
    s_.free_build_used = 0;
    // Only the rows of players in this game are reset. This must come before assign_wonders, which
    // adds to the rows of built cards.
    for (int p = 0; p < s_.num_players; ++p) {
        const auto i = static_cast<std::size_t>(p);
        s_.picks[i][0] = kEnd;
        s_.coins[i] = 3;
        s_.wonder_stages_built[i] = 0;
        s_.military_tokens[i] = {};
    }
    table_.clear_log();
    table_.set_discard_label("Discard: 0/0/0");
    table_.set_age_label("Age: 1 (Pass Left)");
    table_.set_detail_visible(false);
    table_.set_detail_visible(settings.detail == "Yes");
    assign_wonders();
    deal_cards();
    refresh_screen();
    show_packs();
    make_ai_selections();
}

// Gives each player a different wonder by drawing again while the drawn one is taken. The loop
// ends because there are seven wonders and at most seven players.
void Game::assign_wonders() {
    random_.reseed();
    const int wonder_type = table_.settings().wonder_type;
    std::array<bool, 7> taken{};
    for (int p = 0; p < s_.num_players; ++p) {
        int r = random_.below(7);
        while (taken[static_cast<std::size_t>(r)]) {
            r = random_.below(7);
        }
        taken[static_cast<std::size_t>(r)] = true;
        bool side_b = false;
        // Type 0 draws a side for each player, type 1 gives everyone side A, and any other value
        // gives side B.
        if (wonder_type == 0) {
            side_b = random_.below(2) == 1;
        } else if (wonder_type != 1) {
            side_b = true;
        }
        // The two sides of a wonder are neighbours in the numbering, A even and B odd: r = 3 gives
        // 6 for side A and 7 for side B.
        s_.player_wonder[static_cast<std::size_t>(p)] =
            static_cast<WonderId>(2 * r + (side_b ? 1 : 0));
    }

    show_wonder_lines();

    for (int p = 0; p < s_.num_players; ++p) {
        const WonderId w = s_.player_wonder[static_cast<std::size_t>(p)];
        // The wonder's own resource is kept as a card among the built ones.
        add_to_row(s_.picks, p, cat_.find_card(cat_.wonder_resource[static_cast<std::size_t>(w)]));
    }
    table_.show_wonder(s_.player_wonder[0]);
}

void Game::show_wonder_lines() {
    std::array<std::string, kMaxPlayers> lines;
    for (int p = 0; p < s_.num_players; ++p) {
        const auto i = static_cast<std::size_t>(p);
        const std::string_view owner = p == 0 ? std::string_view("Human") : s_.player_name[i];
        lines[i] = concat(owner, "'s Wonder (Stage ", s_.wonder_stages_built[i], " of ",
                          cat_.wonder_stages[static_cast<std::size_t>(s_.player_wonder[i])], ")");
    }
    table_.set_wonder_lines(
        std::span<const std::string>(lines.data(), static_cast<std::size_t>(s_.num_players)), 0);
}

// Tests the mode again for callers that come here directly and not through log().
void Game::append(std::string_view line) {
    if (s_.ai_mode != 0) {
        return;
    }
    table_.log_line(line);
}

void Game::end_program() {
    // Set before the table is told, so ended() is already true during that call.
    ended_ = true;
    table_.end_program();
}

void Game::refresh_screen() {
    // The panels show their players' built cards sorted, and the order is kept: the payment
    // search and the save read it.
    for (int i = s_.middle_player - 1; i <= s_.middle_player + 1; ++i) {
        // Adding the player count keeps the index from going negative: with four players and
        // player 0 in the middle, the rows sorted are 3, 0 and 1.
        sort_row(s_.picks, (i + s_.num_players) % s_.num_players);
    }
    table_.refresh_screen();
}

void Game::show_packs() {
    table_.show_packs();
}

void Game::cmdNext_click() {
    if (s_.num_players < 1) {
        return;  // no game yet: a start-up that failed was put back
    }
    s_.middle_player = static_cast<std::int16_t>((s_.middle_player + 1) % s_.num_players);
    refresh_screen();
}

void Game::cmdPrev_click() {
    if (s_.num_players < 1) {
        return;
    }
    // The count is added before subtracting, so stepping back from player 0 of five gives 4, not
    // -1.
    s_.middle_player =
        static_cast<std::int16_t>((s_.num_players + s_.middle_player - 1) % s_.num_players);
    refresh_screen();
}

}  // namespace karvelon
