// The test positions.
#include "game/position.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <fstream>
#include <iterator>
#include <random>

namespace karvelon {

// Supplies the positions, folders, files and state comparisons that the game tests work with. The
// Position constructor sets up a game in a folder of its own and then overwrites its state through
// `s`, which refers to the game's own state, so the chained setters act on the live game. Lists of
// cards run up to the mark kEnd, and whatever lies behind the mark is leftover; image_items and
// played_part strip such leftovers so that two states can be compared with ==.
const Catalogue& test_catalogue() {
    static const Catalogue catalogue = build_catalogue();
    return catalogue;
}

// A failed lookup marks the test as failed but does not stop it: kEnd is still returned to the
// caller.
CardId card(std::string_view name) {
    const CardId id = test_catalogue().find_card(name);
    EXPECT_NE(id, kEnd) << "no card named \"" << name << "\"";
    return id;
}

// The folder's name joins a random number, which keeps test processes running side by side apart,
// and a counter shared by the whole process, which keeps two folders of one process apart even if
// their random numbers agree.
TempFolder::TempFolder() {
    static std::atomic<unsigned> counter{0};
    std::random_device seed;
    // In memory where the system has such a folder: every save syncs its file to the disk, and
    // the simulations save many thousands of times.
    std::error_code ec;
    const std::filesystem::path in_memory = "/dev/shm";
    // With the error code, is_directory answers false instead of throwing where the path cannot be
    // examined, and the choice falls to the temporary folder.
    const std::filesystem::path parent = std::filesystem::is_directory(in_memory, ec)
                                             ? in_memory
                                             : std::filesystem::temp_directory_path();
    path_ = parent / ("karvelon-test-" + std::to_string(seed()) + "-" + std::to_string(++counter));
    std::filesystem::create_directories(path_);
}

TempFolder::~TempFolder() {
    std::error_code ignored;
    // A destructor must not throw, so a failed removal is passed over. A test may also have
    // removed the folder itself or put a file in its place; remove_all copes with both.
    std::filesystem::remove_all(path_, ignored);
}

// Binary mode keeps carriage returns, which the save tests compare. A file that cannot be opened
// reads as an empty text.
std::string read_file(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void write_file(const std::filesystem::path& path, std::string_view text) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << text;
}

std::vector<std::string> folder_listing(const std::filesystem::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        names.push_back(entry.path().filename().string());
    }
    // The order in which a folder is read is unspecified; sorted names can be compared with a
    // fixed list.
    std::sort(names.begin(), names.end());
    return names;
}

GameState image_items(const GameState& s) {
    // Copies up to and including the end mark; a list without one is copied whole, and never read
    // past its array.
    const auto copy_list = [](const auto& from, auto& to) {
        for (std::size_t i = 0; i < from.size(); ++i) {
            to[i] = from[i];
            if (from[i] == kEnd) {
                break;
            }
        }
    };
    GameState t;
    for (int p = 0; p < s.num_players && p < kMaxPlayers; ++p) {
        const auto i = static_cast<std::size_t>(p);
        copy_list(s.picks[i], t.picks[i]);
        copy_list(s.packs[i], t.packs[i]);
        std::copy_n(s.military_tokens[i].begin(), kStoredTokens, t.military_tokens[i].begin());
        t.player_wonder[i] = s.player_wonder[i];
        t.wonder_stages_built[i] = s.wonder_stages_built[i];
        t.coins[i] = s.coins[i];
    }
    copy_list(s.discards, t.discards);
    t.num_players = s.num_players;
    t.current_age = s.current_age;
    t.human_pack = s.human_pack;
    t.free_build_used = s.free_build_used;
    return t;
}

namespace {

template <typename Range>
void print_list(std::ostream& out, const Range& list) {
    out << '[';
    for (const auto value : list) {
        if (value == kEnd) {
            break;
        }
        out << value << ' ';
    }
    out << ']';
}

// Prints every slot, also those behind an end mark, so leftovers in a pack row can be seen.
template <typename Range>
void print_all(std::ostream& out, const Range& values) {
    out << '(';
    for (const auto value : values) {
        out << value << ' ';
    }
    out << ')';
}

}  // namespace

// GoogleTest finds this function by its name and signature. All kMaxPlayers rows are printed,
// whatever num_players says.
void PrintTo(const GameState& s, std::ostream* out) {
    std::ostream& o = *out;
    o << "\n  players " << s.num_players << ", age " << s.current_age << ", human_pack "
      << s.human_pack << ", middle " << s.middle_player << ", ai_mode " << s.ai_mode
      << ", free_build_used " << s.free_build_used << ", halik " << s.halik << ", delayed "
      << s.delayed_halik << ", phase \"" << s.phase << "\", solution_count " << s.solution_count;
    for (int p = 0; p < kMaxPlayers; ++p) {
        o << "\n  player " << p << " \"" << s.player_name[p] << "\": wonder " << s.player_wonder[p]
          << "/" << s.wonder_stages_built[p] << ", coins " << s.coins[p] << ", selection "
          << s.selection[p] << ", tokens ";
        print_all(o, s.military_tokens[p]);
        o << ", picks ";
        print_list(o, s.picks[p]);
    }
    for (int k = 0; k < kPackRows; ++k) {
        o << "\n  pack " << k << ' ';
        print_all(o, s.packs[k]);
    }
    o << "\n  discards ";
    print_list(o, s.discards);
    o << "\n  military_points ";
    print_all(o, s.military_points);
}

namespace {

// Slot n holds the end mark and stays; with 2 ids, slots 0 to 2 are kept and slot 3 onwards become
// 0.
template <std::size_t N>
void clear_past_end(std::array<CardId, N>& list) {
    const auto n = static_cast<std::size_t>(list_length(list));
    for (std::size_t i = n + 1; i < N; ++i) {
        list[i] = 0;
    }
}

}  // namespace

GameState played_part(const GameState& state) {
    GameState s = state;
    for (int p = 0; p < kMaxPlayers; ++p) {
        const auto i = static_cast<std::size_t>(p);
        if (p < s.num_players) {
            clear_past_end(s.picks[i]);
            clear_past_end(s.packs[i]);
            s.military_tokens[i][kStoredTokens] = 0;
        } else {
            s.picks[i] = {};
            s.player_wonder[i] = 0;
            s.wonder_stages_built[i] = 0;
            s.military_tokens[i] = {};
            s.coins[i] = 0;
        }
        s.selection[i] = 0;
    }
    for (int k = s.num_players; k < kPackRows; ++k) {
        s.packs[static_cast<std::size_t>(k)] = {};
    }
    clear_past_end(s.discards);
    s.solution_count = 0;
    return s;
}

// init_players runs first, so that the values set here replace whatever it leaves. Game is given
// the table and the folder's path, so both members must stay declared before it.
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
    // Every row is emptied, also those of packs out of play; an end mark in slot 0 is enough.
    for (auto& row : s.packs) {
        row[0] = kEnd;
    }
    for (int p = 0; p < players; ++p) {
        wonder(p, kGizaA);
        s.coins[static_cast<std::size_t>(p)] = 3;
        s.military_tokens[static_cast<std::size_t>(p)] = {};
        s.selection[static_cast<std::size_t>(p)] = kNoMove;
    }
}

// Starts the built cards anew, so it has to come before build or build_ids for the same player;
// cards added earlier are lost.
Position& Position::wonder(int player, WonderId w, int stages) {
    const auto p = static_cast<std::size_t>(player);
    s.player_wonder[p] = w;
    s.wonder_stages_built[p] = static_cast<std::int16_t>(stages);
    s.picks[p][0] = kEnd;
    add_to_row(
        s.picks, player,
        test_catalogue().find_card(test_catalogue().wonder_resource[static_cast<std::size_t>(w)]));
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

// Replaces the pack, unlike build, which appends; an empty list leaves an empty pack.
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
