// Scoring: one function per category, and the total.
#include <algorithm>
#include <cmath>
#include <vector>

#include "game/game.h"

namespace karvelon {

using ColorCode = std::uint16_t;

// Each card's colour, symbol and scoring effect, read from the catalogue by text once, so that
// scoring compares small numbers where the rules compare names.
struct ScoringCodes {
    enum class Effect : std::uint8_t {
        kNone,
        kHaven,
        kChamberOfCommerce,
        kLighthouse,
        kArena,
        kWorkersGuild,
        kCraftsmensGuild,
        kTradersGuild,
        kPhilosophersGuild,
        kSpiesGuild,
        kStrategistsGuild,
        kShipownersGuild,
        kMagistratesGuild,
        kBuildersGuild,
    };
    static constexpr ColorCode kNoSuchColor = 0xFFFF;
    static constexpr std::uint8_t kNoSymbol = 3;

    // Every distinct card_color text once; a card's colour code is the place of its text here,
    // so equal codes mean exactly equal texts.
    std::vector<std::string> colors;
    std::array<ColorCode, kCardCapacity> color{};
    std::array<std::uint8_t, kCardCapacity> symbol{};  // 0 Gear, 1 Compass, 2 Tablet
    std::array<Effect, kCardCapacity> effect{};
    ColorCode brown = kNoSuchColor;
    ColorCode gray = kNoSuchColor;
    ColorCode yellow = kNoSuchColor;
    ColorCode green = kNoSuchColor;
    ColorCode red = kNoSuchColor;
    ColorCode blue = kNoSuchColor;
    ColorCode purple = kNoSuchColor;
    CardId scientists_guild = kEnd;

    ColorCode color_code(std::string_view name) const {
        const auto found = std::find(colors.begin(), colors.end(), name);
        return found == colors.end() ? kNoSuchColor
                                     : static_cast<ColorCode>(found - colors.begin());
    }
};

std::shared_ptr<const ScoringCodes> make_scoring_codes(const Catalogue& catalogue) {
    using Effect = ScoringCodes::Effect;
    static constexpr std::pair<std::string_view, Effect> kEffects[] = {
        {"Haven", Effect::kHaven},
        {"Chamber of Commerce", Effect::kChamberOfCommerce},
        {"Lighthouse", Effect::kLighthouse},
        {"Arena", Effect::kArena},
        {"Workers Guild", Effect::kWorkersGuild},
        {"Craftsmens Guild", Effect::kCraftsmensGuild},
        {"Traders Guild", Effect::kTradersGuild},
        {"Philosophers Guild", Effect::kPhilosophersGuild},
        {"Spies Guild", Effect::kSpiesGuild},
        {"Strategists Guild", Effect::kStrategistsGuild},
        {"Shipowners Guild", Effect::kShipownersGuild},
        {"Magistrates Guild", Effect::kMagistratesGuild},
        {"Builders Guild", Effect::kBuildersGuild},
    };
    static constexpr std::string_view kSymbols[] = {"Gear", "Compass", "Tablet"};

    auto codes = std::make_shared<ScoringCodes>();
    for (std::size_t c = 0; c < kCardCapacity; ++c) {
        ColorCode color = codes->color_code(catalogue.card_color[c]);
        if (color == ScoringCodes::kNoSuchColor) {
            color = static_cast<ColorCode>(codes->colors.size());
            codes->colors.push_back(catalogue.card_color[c]);
        }
        codes->color[c] = color;

        codes->symbol[c] = ScoringCodes::kNoSymbol;
        for (std::uint8_t i = 0; i < 3; ++i) {
            if (catalogue.card_science[c] == kSymbols[i]) {
                codes->symbol[c] = i;
            }
        }

        codes->effect[c] = Effect::kNone;
        for (const auto& [name, effect] : kEffects) {
            if (catalogue.card_name[c] == name) {
                codes->effect[c] = effect;
            }
        }
    }
    codes->brown = codes->color_code("Brown");
    codes->gray = codes->color_code("Gray");
    codes->yellow = codes->color_code("Yellow");
    codes->green = codes->color_code("Green");
    codes->red = codes->color_code("Red");
    codes->blue = codes->color_code("Blue");
    codes->purple = codes->color_code("Purple");
    codes->scientists_guild = catalogue.find_card("Scientists Guild");
    return codes;
}

namespace {

constexpr WonderId kBabylonA = 6;
constexpr WonderId kBabylonB = 7;
constexpr WonderId kOlympiaB = 9;

// The player's built cards, up to the end mark.
ConstList built(const GameState& s, int player) {
    const ConstList row(s.picks[static_cast<std::size_t>(player)]);
    return row.first(static_cast<std::size_t>(list_length(row)));
}

int count_code(const GameState& s, const ScoringCodes& codes, int player, ColorCode color) {
    int n = 0;
    for (const CardId c : built(s, player)) {
        if (codes.color[static_cast<std::size_t>(c)] == color) {
            ++n;
        }
    }
    return n;
}

int stages_of(const GameState& s, int player) {
    return s.wonder_stages_built[static_cast<std::size_t>(player)];
}

int conflicts_lost(const GameState& s, int player) {
    const auto& tokens = s.military_tokens[static_cast<std::size_t>(player)];
    return static_cast<int>(std::count(tokens.begin(), tokens.begin() + kStoredTokens, -1));
}

}  // namespace

double Game::get_total_score(int player) {
    const double coin_points = std::floor(s_.coins[static_cast<std::size_t>(player)] / 3.0);
    return get_commerce_score(player) + get_military_score(player) + get_science_score(player) +
           get_civilian_score(player) + get_guild_score(player) + get_wonder_score(player) +
           coin_points;
}

int Game::get_civilian_score(int player) const {
    int points = 0;
    for (const CardId c : built(s_, player)) {
        points += cat_.card_vp[static_cast<std::size_t>(c)];
    }
    return points;
}

double science_points(const std::array<int, 3>& counts) {
    const int g = counts[0];
    const int c = counts[1];
    const int t = counts[2];
    int m = g;
    if (c < m) {
        m = c;
    }
    if (t < m) {
        m = t;
    }
    return static_cast<double>(g) * g + static_cast<double>(c) * c + static_cast<double>(t) * t +
           7 * m;
}

double Game::get_science_score(int player) const {
    const ScoringCodes& codes = *scoring_codes_;
    std::array<int, 3> counts{};
    for (const CardId c : built(s_, player)) {
        const std::uint8_t symbol = codes.symbol[static_cast<std::size_t>(c)];
        if (symbol != ScoringCodes::kNoSymbol) {
            ++counts[symbol];
        }
    }
    double best = science_points(counts);

    const WonderId w = s_.player_wonder[static_cast<std::size_t>(player)];
    const int stages = stages_of(s_, player);
    const bool board_symbol = (w == kBabylonA && stages >= 2) || (w == kBabylonB && stages >= 3);
    const bool guild_symbol = find_card_in_picks(player, codes.scientists_guild) > -1;
    for (std::size_t i = 0; i < 3; ++i) {
        for (std::size_t j = 0; j < 3; ++j) {
            if (guild_symbol) {
                ++counts[i];
            }
            if (board_symbol) {
                ++counts[j];
            }
            best = std::max(best, science_points(counts));
            if (guild_symbol) {
                --counts[i];
            }
            if (board_symbol) {
                --counts[j];
            }
        }
    }
    return best;
}

int Game::get_military_score(int player) const {
    return count_military_tokens(player);
}

int Game::get_commerce_score(int player) const {
    using Effect = ScoringCodes::Effect;
    const ScoringCodes& codes = *scoring_codes_;
    int points = 0;
    for (const CardId c : built(s_, player)) {
        switch (codes.effect[static_cast<std::size_t>(c)]) {
            case Effect::kHaven:
                points += count_code(s_, codes, player, codes.brown);
                break;
            case Effect::kChamberOfCommerce:
                points += 2 * count_code(s_, codes, player, codes.gray);
                break;
            case Effect::kLighthouse:
                points += count_code(s_, codes, player, codes.yellow);
                break;
            case Effect::kArena:
                points += stages_of(s_, player);
                break;
            default:
                break;
        }
    }
    return points;
}

int Game::count_guild_points(int player) const {
    using Effect = ScoringCodes::Effect;
    const ScoringCodes& codes = *scoring_codes_;
    const int prev = s_.previous_player(player);
    const int next = s_.next_player(player);
    const auto both = [&](ColorCode color) {
        return count_code(s_, codes, prev, color) + count_code(s_, codes, next, color);
    };
    int points = 0;
    for (const CardId c : built(s_, player)) {
        switch (codes.effect[static_cast<std::size_t>(c)]) {
            case Effect::kWorkersGuild:
                points += both(codes.brown);
                break;
            case Effect::kCraftsmensGuild:
                points += 2 * both(codes.gray);
                break;
            case Effect::kTradersGuild:
                points += both(codes.yellow);
                break;
            case Effect::kPhilosophersGuild:
                points += both(codes.green);
                break;
            case Effect::kSpiesGuild:
                points += both(codes.red);
                break;
            case Effect::kMagistratesGuild:
                points += both(codes.blue);
                break;
            case Effect::kShipownersGuild:
                points += count_code(s_, codes, player, codes.brown) +
                          count_code(s_, codes, player, codes.gray) +
                          count_code(s_, codes, player, codes.purple);
                break;
            case Effect::kStrategistsGuild:
                points += conflicts_lost(s_, prev) + conflicts_lost(s_, next);
                break;
            case Effect::kBuildersGuild:
                points += stages_of(s_, prev) + stages_of(s_, next) + stages_of(s_, player);
                break;
            default:
                break;
        }
    }
    return points;
}

int Game::get_guild_score(int player) {
    int best = count_guild_points(player);
    if (s_.player_wonder[static_cast<std::size_t>(player)] != kOlympiaB ||
        stages_of(s_, player) < 3) {
        return best;
    }
    const ScoringCodes& codes = *scoring_codes_;
    const int prev = s_.previous_player(player);
    const int next = s_.next_player(player);
    auto& row = s_.picks[static_cast<std::size_t>(player)];
    for (CardId g = 0; g < cat_.num_cards; ++g) {
        if (codes.color[static_cast<std::size_t>(g)] != codes.purple ||
            (find_card_in_picks(prev, g) <= -1 && find_card_in_picks(next, g) <= -1)) {
            continue;
        }
        // The copy is scored as one more card of the player's own, then taken out again; the
        // slot after the end mark, which the append overwrites, is put back too, so that the
        // row is left exactly as it was.
        const auto n = static_cast<std::size_t>(row_length(s_.picks, player));
        const CardId after_end = n + 1 < row.size() ? row[n + 1] : kEnd;
        add_to_row(s_.picks, player, g);
        const int v = count_guild_points(player);
        remove_from_row(s_.picks, player, row_length(s_.picks, player) - 1);
        if (n + 1 < row.size()) {
            row[n + 1] = after_end;
        }
        best = std::max(best, v);
    }
    return best;
}

int Game::get_wonder_score(int player) const {
    const auto w = static_cast<std::size_t>(s_.player_wonder[static_cast<std::size_t>(player)]);
    int points = 0;
    for (int stage = 0; stage < stages_of(s_, player); ++stage) {
        points += cat_.wonder_stage_vp[w][static_cast<std::size_t>(stage)];
    }
    return points;
}

int Game::count_color(int player, std::string_view color) const {
    const ColorCode code = scoring_codes_->color_code(color);
    return code == ScoringCodes::kNoSuchColor ? 0 : count_code(s_, *scoring_codes_, player, code);
}

}  // namespace karvelon
