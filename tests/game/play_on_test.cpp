// Every save that loads plays on: the saves of whole seeded games, and the same saves pushed to the
// bounds of the soundness check, load and then play to their end through any event a player can
// cause, without an exception and with no player's coins below 0.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <random>

#include "game/autoplay.h"
#include "game/position.h"
#include "game/soundness.h"

namespace karvelon {
namespace {

namespace fs = std::filesystem;

// The save written after each of the human's decisions in a whole game; every position on the
// way passes the soundness check, since a game reaches it.
std::vector<std::string> saves_of_game(int players, std::uint64_t seed) {
    TempFolder folder;
    Autoplay play(test_catalogue(), players, seed, folder.path(),
                  seed % 2 == 0 ? HumanPolicy::kBuildFirst : HumanPolicy::kWonderFirst);
    play.start();
    std::vector<std::string> saves;
    while (play.step()) {
        EXPECT_EQ(position_fault(play.game().state(), test_catalogue()), "")
            << players << " players, seed " << seed;
        saves.push_back(read_file(folder.path() / kSaveFile));
    }
    return saves;
}

// Loads `save` as the first thing a new session does, and plays on to the end.
void load_and_play_on(const std::string& save, std::uint64_t seed) {
    TempFolder folder;
    write_file(folder.path() / kSaveFile, save);
    Autoplay play(test_catalogue(), 4, seed, folder.path(), HumanPolicy::kAnyEvent);
    play.start();
    play.game().load_game(kSaveFile);
    ASSERT_TRUE(play.table().messages.empty()) << play.table().messages.front();
    const GameState& s = play.game().state();
    for (int event = 0; event < 2000 && !play.over(); ++event) {
        SCOPED_TRACE("event " + std::to_string(event));
        ASSERT_NO_THROW(play.step());
        if (play.over()) {
            break;
        }
        ASSERT_EQ(position_fault(s, test_catalogue()), "");
        for (int p = 0; p < s.num_players; ++p) {
            ASSERT_GE(s.coins[p], 0) << "player " << p;
        }
    }
    EXPECT_TRUE(play.over());
}

// Moves a position as far towards the check's bounds as it allows: coins at the most or none,
// built cards of new names and discards up to what the game has dealt, boards with abilities,
// every stage or none, and any conflict results.
void push_to_bounds(GameState& s, std::mt19937& random) {
    const Catalogue& cat = test_catalogue();
    const auto below = [&](int n) { return std::uniform_int_distribution<int>(0, n - 1)(random); };
    const int n = s.num_players;
    const int age = s.current_age;

    // What is left of the cards dealt so far goes to stages, built cards and the pile.
    int room = kPackSize * n * age - list_length(s.discards);
    for (int k = 0; k < n; ++k) {
        room -= row_length(s.packs, k) + row_length(s.picks, k) - 1 + s.wonder_stages_built[k];
    }

    // A board with an ability for a random player, swapped with whoever had it.
    const WonderId boards[] = {kBabylonB, kHalicarnassusA, kHalicarnassusB, kOlympiaA,
                               kOlympiaB, kLighthouseB,    kRhodesB};
    const int p = below(n);
    const WonderId w = boards[below(std::size(boards))];
    for (int q = 0; q < n; ++q) {
        if (s.player_wonder[q] / 2 == w / 2) {
            s.player_wonder[q] = s.player_wonder[p];
        }
    }
    s.player_wonder[p] = w;
    for (int q = 0; q < n; ++q) {
        const WonderId board = s.player_wonder[q];
        s.picks[q][0] = cat.find_card(cat.wonder_resource[board]);
        auto& stages = s.wonder_stages_built[q];
        const int kept = std::min<int>(stages, cat.wonder_stages[board]);
        const int wanted = below(2) == 0 ? cat.wonder_stages[board] : kept;
        room += stages - kept;
        stages = static_cast<std::int16_t>(kept + std::min(wanted - kept, room));
        room -= stages - kept;
        s.coins[q] = static_cast<std::int16_t>(below(2) == 0 ? most_coins(s, q) : below(3));
        for (int slot = 0; slot < 2 * (age - 1); ++slot) {
            const int results[] = {-1, 0, s.military_points[slot / 2 + 1]};
            s.military_tokens[q][slot] = static_cast<std::int16_t>(results[below(3)]);
        }
    }
    s.free_build_used = static_cast<std::int16_t>(below(2));

    for (int q = 0; q < n && room > 0; ++q) {
        const int most = most_built(s, q);
        for (CardId c = static_cast<CardId>(below(kNumCards)), tried = 0;
             tried < kNumCards && row_length(s.picks, q) - 1 < most && room > 0;
             c = static_cast<CardId>((c + 1) % kNumCards), ++tried) {
            const ConstList row(s.picks[q]);
            const auto owned = row.first(static_cast<std::size_t>(list_length(row)));
            if (std::none_of(owned.begin(), owned.end(),
                             [&](CardId x) { return cat.name_key[x] == cat.name_key[c]; })) {
                add_to_row(s.picks, q, c);
                --room;
            }
        }
    }
    for (; room > 0; --room) {
        add_to_list(s.discards, static_cast<CardId>(below(kNumCards)));
    }
}

// Runs `play_on(players, seed, save)` for every `every`-th save of whole games of each player
// count and each of these seeds.
template <typename PlayOn>
void for_saves(std::uint64_t first_seed, std::uint64_t last_seed, std::size_t every,
               PlayOn play_on) {
    for (int players = kMinPlayersInGame; players <= kMaxPlayersInGame; ++players) {
        for (std::uint64_t seed = first_seed; seed <= last_seed; ++seed) {
            const std::vector<std::string> saves = saves_of_game(players, seed);
            for (std::size_t i = 0; i < saves.size(); i += every) {
                SCOPED_TRACE(testing::Message()
                             << players << " players, seed " << seed << ", save " << i);
                play_on(players, seed + i, saves[i]);
                if (testing::Test::HasFatalFailure()) {
                    return;
                }
            }
        }
    }
}

TEST(PlayOn, SavesOfWholeGames) {
    for_saves(1, 2, 3, [](int, std::uint64_t seed, const std::string& save) {
        load_and_play_on(save, seed);
    });
}

TEST(PlayOn, SavesAtTheBoundsOfTheCheck) {
    std::mt19937 random(10);
    int played = 0;
    for_saves(3, 5, 2, [&](int players, std::uint64_t seed, const std::string& save) {
        TempFolder folder;
        Autoplay source(test_catalogue(), players, seed, folder.path());
        source.start();
        write_file(folder.path() / kSaveFile, save);
        source.game().load_game(kSaveFile);
        GameState& s = source.game().state();
        push_to_bounds(s, random);
        if (!position_fault(s, test_catalogue()).empty()) {
            return;  // a shape the new boards do not allow, such as a seventh card
        }
        source.game().save_game();
        load_and_play_on(read_file(folder.path() / kSaveFile), seed);
        ++played;
    });
    EXPECT_GT(played, 100);
}

}  // namespace
}  // namespace karvelon
