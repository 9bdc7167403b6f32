// The test positions.
#include "game/position.h"

#include <gtest/gtest.h>

#include <atomic>
#include <random>

namespace karvelon {

const Catalogue& test_catalogue() {
    static const Catalogue catalogue = build_catalogue();
    return catalogue;
}

CardId card(std::string_view name) {
    const CardId id = test_catalogue().find_card(name);
    EXPECT_NE(id, kEnd) << "no card named \"" << name << "\"";
    return id;
}

TempFolder::TempFolder() {
    static std::atomic<unsigned> counter{0};
    std::random_device seed;
    path_ = std::filesystem::temp_directory_path() /
            ("karvelon-test-" + std::to_string(seed()) + "-" + std::to_string(++counter));
    std::filesystem::create_directories(path_);
}

TempFolder::~TempFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

namespace {
constexpr WonderId kPlainBoard = 12;  // The Pyramids of Giza (A)
}  // namespace

Position::Position(int players, int age, std::uint64_t seed)
    : game(test_catalogue(), table, Random::seeded(seed), folder.path()), s(game.state()) {
    game.init_players();
    s.num_players = static_cast<std::int16_t>(players);
    s.current_age = static_cast<std::int16_t>(age);
    s.human_pack = 0;
    s.middle_player = 0;
    s.ai_mode = 0;
    s.free_build_used = 0;
    s.halik = -1;
    s.delayed_halik = -1;
    s.phase.clear();
    s.discards[0] = kEnd;
    for (auto& row : s.packs) {
        row[0] = kEnd;
    }
    for (int p = 0; p < players; ++p) {
        wonder(p, kPlainBoard);
        s.coins[static_cast<std::size_t>(p)] = 3;
        s.military_tokens[static_cast<std::size_t>(p)] = {};
        s.selection[static_cast<std::size_t>(p)] = kNoMove;
    }
}

Position& Position::wonder(int player, WonderId w, int stages) {
    const auto p = static_cast<std::size_t>(player);
    s.player_wonder[p] = w;
    s.wonder_stages_built[p] = static_cast<std::int16_t>(stages);
    s.picks[p][0] = kEnd;
    add_to_row(s.picks, player, test_catalogue().find_card(test_catalogue().wonder_resource[static_cast<std::size_t>(w)]));
    return *this;
}

Position& Position::build(int player, std::initializer_list<std::string_view> names) {
    for (const std::string_view name : names) {
        add_to_row(s.picks, player, card(name));
    }
    return *this;
}

Position& Position::build_ids(int player, std::initializer_list<CardId> ids) {
    for (const CardId id : ids) {
        add_to_row(s.picks, player, id);
    }
    return *this;
}

Position& Position::coins(int player, int amount) {
    s.coins[static_cast<std::size_t>(player)] = static_cast<std::int16_t>(amount);
    return *this;
}

Position& Position::pack(int pack, std::initializer_list<std::string_view> names) {
    s.packs[static_cast<std::size_t>(pack)][0] = kEnd;
    for (const std::string_view name : names) {
        add_to_row(s.packs, pack, card(name));
    }
    return *this;
}

Position& Position::pack_ids(int pack, std::initializer_list<CardId> ids) {
    s.packs[static_cast<std::size_t>(pack)][0] = kEnd;
    for (const CardId id : ids) {
        add_to_row(s.packs, pack, id);
    }
    return *this;
}

Position& Position::discards(std::initializer_list<CardId> ids) {
    s.discards[0] = kEnd;
    for (const CardId id : ids) {
        add_to_list(s.discards, id);
    }
    return *this;
}

}  // namespace karvelon
