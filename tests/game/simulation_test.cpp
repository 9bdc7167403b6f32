// Whole games, headless, from many seeds and for every player count, with the game's
// invariants checked after every decision of the human's.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <map>
#include <random>

#include "game/autoplay.h"
#include "game/position.h"

namespace karvelon {
namespace {

using CardCount = std::map<CardId, int>;

void add_list(CardCount& count, std::span<const CardId> list) {
    for (const CardId c : list) {
        if (c == kEnd) {
            break;
        }
        ++count[c];
    }
}

// The rarer turns the games went through, so that the invariants are known to have met them.
struct Seen {
    int human_free_builds = 0;
    int human_seventh_cards = 0;
    int olympia_builds = 0;
};

class WholeGame {
  public:
    WholeGame(int players, std::uint64_t seed, Seen& seen)
        : seen_(seen),
          play_(test_catalogue(), players, seed, folder_.path(),
                seed % 2 == 0 ? HumanPolicy::kBuildFirst : HumanPolicy::kWonderFirst),
          label_(std::to_string(players) + " players, seed " + std::to_string(seed)) {}

    void run() {
        play_.start();
        note_deal();
        check_turn();
        int steps = 0;
        play_.play_to_end([&] {
            ++steps;
            ASSERT_LT(steps, 60) << label_;
            note_rare_turns();
            if (s().current_age != age_seen_ && s().current_age <= kLastAge) {
                note_deal();
            }
            check_turn();
        });
        check_final_scores();
    }

  private:
    GameState& s() { return play_.game().state(); }

    void note_rare_turns() {
        seen_.human_free_builds += s().phase == kPhaseFreeBuild ? 1 : 0;
        seen_.human_seventh_cards += play_.game().get_babylon_pack() >= 0 ? 1 : 0;
        for (const std::string& line : play_.table().log) {
            seen_.olympia_builds += line.ends_with(" uses Olympia to pay for building.") ? 1 : 0;
        }
    }

    // Packs right after a deal: every card of the age is in them.
    void note_deal() {
        age_seen_ = s().current_age;
        for (int k = 0; k < s().num_players; ++k) {
            add_list(dealt_, s().packs[k]);
        }
    }

    void check_turn() {
        Game& game = play_.game();
        const int n = s().num_players;
        SCOPED_TRACE(label_ + ", age " + std::to_string(s().current_age));

        // Every dealt card is in a pack, built, discarded or used up for a stage.
        CardCount held;
        int stages = 0;
        for (int k = 0; k < n; ++k) {
            add_list(held, s().packs[k]);
        }
        add_list(held, s().discards);
        for (int p = 0; p < n; ++p) {
            ASSERT_GT(s().picks[p][0], kLastRealCard)
                << "player " << p << " lost its board's resource";
            add_list(held, std::span<const CardId>(s().picks[p]).subspan(1));
            stages += s().wonder_stages_built[p];
            EXPECT_GE(s().coins[p], 0) << "player " << p;
        }
        int unaccounted = 0;
        for (const auto& [id, copies] : dealt_) {
            const int found = held.count(id) != 0 ? held[id] : 0;
            ASSERT_LE(found, copies) << "card " << id << " appears more often than it was dealt";
            unaccounted += copies - found;
            held.erase(id);
        }
        ASSERT_TRUE(held.empty()) << "card " << held.begin()->first << " was never dealt";
        EXPECT_EQ(unaccounted, stages);

        // The packs in play hold the same number of cards, but for a seventh card of Babylon.
        const int babylon = game.get_babylon_pack();
        for (int k = 0; k < n; ++k) {
            const int expected = babylon >= 0 ? (k == babylon ? 1 : 0) : row_length(s().packs, 0);
            EXPECT_EQ(row_length(s().packs, k), expected) << "pack " << k;
        }

        // An image copied and restored gives the same game.
        const GameState before = played_part(s());
        game.copy_game_state(1);
        game.restore_game_state(1);
        EXPECT_EQ(played_part(s()), before);

        // The opponents choose the same moves twice on one position, and leave it as it was.
        game.make_ai_selections();
        const auto chosen = s().selection;
        game.make_ai_selections();
        EXPECT_EQ(s().selection, chosen);
        EXPECT_EQ(played_part(s()), before);

        // A save then a load gives the same game (a load closes a pending free build).
        if (s().phase != kPhaseFreeBuild) {
            game.save_game();
            game.load_game("save.txt");
            EXPECT_EQ(played_part(s()), before);
            EXPECT_TRUE(play_.table().messages.empty())
                << (play_.table().messages.empty() ? "" : play_.table().messages.front());
        }
    }

    void check_final_scores() {
        Game& game = play_.game();
        ASSERT_TRUE(play_.over()) << label_;
        ASSERT_EQ(s().current_age, 4) << label_;
        ASSERT_EQ(play_.table().questions.size(), 1u) << label_;
        const std::string& message = play_.table().questions.front();
        double best = -1e9;
        for (int p = 0; p < s().num_players; ++p) {
            const double total = game.get_total_score(p);
            best = std::max(best, total);
            const std::string line = s().player_name[p] + "'s Score: " + whole_number(total) + " (";
            EXPECT_NE(message.find(line), std::string::npos) << label_ << ": no line " << line;
        }
        EXPECT_NE(message.find(" with " + whole_number(best) + " points.\r"), std::string::npos)
            << label_ << ": " << message;
        EXPECT_TRUE(message.ends_with("\rPlay Again?")) << label_;
    }

    Seen& seen_;
    TempFolder folder_;
    Autoplay play_;
    std::string label_;
    CardCount dealt_;
    int age_seen_ = 0;
};

TEST(Simulation, WholeGamesKeepEveryInvariant) {
    Seen seen;
    for (std::uint64_t seed = 1; seed <= 60; ++seed) {
        for (int players = 3; players <= 7; ++players) {
            WholeGame game(players, seed * 7919 + static_cast<std::uint64_t>(players), seen);
            game.run();
            if (::testing::Test::HasFatalFailure()) {
                return;
            }
        }
    }
    EXPECT_GT(seen.human_free_builds, 0);
    EXPECT_GT(seen.human_seventh_cards, 0);
    EXPECT_GT(seen.olympia_builds, 0);
}

TEST(Simulation, TheSameSeedPlaysTheSameGame) {
    TempFolder a_folder, b_folder;
    Autoplay a(test_catalogue(), 5, 99, a_folder.path());
    Autoplay b(test_catalogue(), 5, 99, b_folder.path());
    a.start();
    b.start();
    a.play_to_end();
    b.play_to_end();
    EXPECT_EQ(a.game().state(), b.game().state());
    EXPECT_EQ(a.table().log, b.table().log);
    EXPECT_EQ(a.table().questions, b.table().questions);
}

}  // namespace
}  // namespace karvelon

namespace karvelon {
namespace {

// A save of a game in progress with one random fault: a line changed, lost, doubled or swapped,
// the file cut short, or a line that is no number. Loading it either refuses it and leaves the
// game exactly as it was, or loads a game that plays on to its end.
TEST(Simulation, DamagedSavesAreRefusedOrPlayOn) {
    std::mt19937 random(2024);
    int refused = 0;
    int played_on = 0;
    for (int round = 0; round < 300; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        TempFolder folder;
        Autoplay play(test_catalogue(), 3 + round % 5, static_cast<std::uint64_t>(round),
                      folder.path());
        play.start();
        for (int step = 0; step < round % 17; ++step) {
            play.step();
        }
        Game& game = play.game();
        if (game.state().phase == kPhaseFreeBuild) {
            play.step();
        }
        game.save_game();

        std::vector<std::string> lines;
        {
            std::ifstream in(folder.path() / "save.txt");
            for (std::string line; std::getline(in, line);) {
                lines.push_back(line);
            }
        }
        const auto pick = [&](std::size_t n) {
            return std::uniform_int_distribution<std::size_t>(0, n - 1)(random);
        };
        const std::size_t at = pick(lines.size());
        switch (round % 6) {
            case 0:
                lines[at] = std::to_string(std::uniform_int_distribution<int>(-3, 90)(random));
                break;
            case 1:
                lines.erase(lines.begin() + static_cast<std::ptrdiff_t>(at));
                break;
            case 2:
                lines.insert(lines.begin() + static_cast<std::ptrdiff_t>(at), lines[at]);
                break;
            case 3:
                std::swap(lines[at], lines[pick(lines.size())]);
                break;
            case 4:
                lines.resize(at);
                break;
            case 5:
                lines[at] = "x" + lines[at];
                break;
        }
        {
            std::ofstream out(folder.path() / "save.txt", std::ios::binary | std::ios::trunc);
            for (const std::string& line : lines) {
                out << line << '\n';
            }
        }

        const GameState before = played_part(game.state());
        play.table().messages.clear();
        game.load_game("save.txt");
        if (!play.table().messages.empty()) {
            ++refused;
            EXPECT_EQ(played_part(game.state()), before);
            continue;
        }
        ++played_on;
        for (int step = 0; step < 60 && !play.over(); ++step) {
            ASSERT_NO_THROW(play.step());
        }
        EXPECT_TRUE(play.over());
    }
    EXPECT_GT(refused, 0);
    EXPECT_GT(played_on, 0);
}

}  // namespace
}  // namespace karvelon
