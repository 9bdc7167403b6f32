// The saved game: the file format, save0.txt, loading, and the files and folders refused.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <sstream>
#include <vector>

#include "blocking_fifo.h"
#include "game/autoplay.h"
#include "game/image.h"
#include "game/position.h"

namespace karvelon {
namespace {

namespace fs = std::filesystem;

using Items = std::vector<int>;

// Saves, damages and loads games, and checks both what reaches the disk and what a refused or
// failed operation leaves alone. make_game sets up one fixed position; saved_items gives its
// image, the row of numbers that to_text turns into a file with one number per line, ended by
// carriage return and line feed. The tests rewrite single items of that image at fixed places,
// load the file again and compare the state, the table and the messages. Failing disks are
// imitated by a function handed to the game with set_file_fault.
std::string to_text(const Items& items) {
    std::string text;
    for (const int v : items) {
        text += std::to_string(v) + "\r\n";
    }
    return text;
}

// Age 2 of a game of three. Built cards are kept in sorted order, as the redraw after a load
// leaves them.
void make_game(Position& pos) {
    pos.wonder(0, 0, 1).build_ids(0, {0, 30}).coins(0, 5);
    pos.wonder(1, 5, 0).build_ids(1, {1}).coins(1, 0);
    pos.coins(2, 11);
    pos.pack_ids(0, {34, 35, 36, 47, 48});
    pos.pack_ids(1, {10, 11, 12, 13, 49});
    pos.pack_ids(2, {25, 27, 29, 58, 59});
    // In age 2 the conflicts of age 1 are over, so the first two slots hold results; the seventh
    // slot is not saved.
    pos.s.military_tokens[0] = {1, -1, 0, 0, 0, 0, 0};
    pos.s.military_tokens[1] = {-1, 1, 0, 0, 0, 0, 0};
    pos.discards({10, 20, 33});
    pos.s.human_pack = 1;
    pos.s.free_build_used = 1;
}

// Where make_game's items lie in its image of 69.
constexpr int kImageLength = 69;
// Each list is stored as its length, its cards and an end mark, so n cards take n + 2 items: the
// built cards fill 0 to 4 and the pack starts at 5.
constexpr int kPicks0 = 0;    // L = 3, then Ore, Lumber Yard, Pawnshop, -1
constexpr int kPack0 = 5;     // M = 5, five cards, -1
constexpr int kTokens0 = 12;  // six conflict results
constexpr int kWonder0 = 18;
constexpr int kStages0 = 19;
constexpr int kCoins0 = 20;
// Player 0 ends at 20. Player 1 has 2 built cards and 5 in the pack: 4 + 7 + 6 + 3 = 20 items, up
// to 40. Player 2 has 1 built card: 3 + 7 + 6 + 3 = 19 items, up to 59. A change to the length of
// a list in make_game moves these places.
constexpr int kDiscards = 60;  // D = 3, three cards, -1
constexpr int kNumPlayers = 65;
constexpr int kAge = 66;
constexpr int kHumanPack = 67;
constexpr int kFreeBuildUsed = 68;

// copy_game_state writes row 0 of the game's images and returns how many items it used; what lies
// behind them in the row is left out.
Items saved_items(Position& pos) {
    const int k = pos.game.copy_game_state(0);
    const ImageRow& g = pos.game.image(0);
    return {g.begin(), g.begin() + k};
}

// The text is compared with the image and, for its first lines, with literal numbers, so that a
// fault in copy_game_state cannot hide in both sides.
TEST(Save, FileHoldsTheImageOneItemPerLine) {
    Position pos(3, 2);
    make_game(pos);
    pos.game.save_game();
    const std::string text = read_file(pos.folder.path() / "save.txt");
    const Items items = saved_items(pos);
    ASSERT_EQ(items.size(), static_cast<std::size_t>(kImageLength));
    EXPECT_EQ(text, to_text(items));
    // Three built cards, 79 for the board's card, then 0 and 30, the end mark, and the 5 of the
    // pack's length.
    EXPECT_EQ(text.substr(0, 19), "3\r\n79\r\n0\r\n30\r\n-1\r\n5");
    EXPECT_TRUE(pos.table.messages.empty());
}

TEST(Save, SaveZeroKeepsTheSaveBefore) {
    Position pos(3, 2);
    make_game(pos);
    const fs::path folder = pos.folder.path();

    pos.game.save_game();
    // The first save has no earlier one to keep, so save0.txt must not appear yet.
    EXPECT_EQ(folder_listing(folder), std::vector<std::string>{"save.txt"});
    const std::string first = read_file(folder / "save.txt");

    pos.coins(0, 9);
    pos.game.save_game();
    const std::string second = read_file(folder / "save.txt");
    EXPECT_NE(first, second);
    EXPECT_EQ(read_file(folder / "save0.txt"), first);
    // No temporary file is left behind.
    EXPECT_EQ(folder_listing(folder), (std::vector<std::string>{"save.txt", "save0.txt"}));

    // A third save shows that save0.txt moves on each time: it now holds the second save, with 9
    // coins, and not the first.
    pos.coins(0, 10);
    pos.game.save_game();
    EXPECT_EQ(read_file(folder / "save0.txt"), second);
    EXPECT_TRUE(pos.table.messages.empty());

    // U loads the save before and changes neither file; loading it again gives the same game.
    const std::string last = read_file(folder / "save.txt");
    pos.game.load_game("save0.txt");
    EXPECT_EQ(pos.s.coins[0], 9);
    pos.coins(0, 1);
    pos.game.load_game("save0.txt");
    EXPECT_EQ(pos.s.coins[0], 9);
    EXPECT_EQ(read_file(folder / "save0.txt"), second);
    EXPECT_EQ(read_file(folder / "save.txt"), last);
    EXPECT_TRUE(pos.table.messages.empty());
}

// Saves, then alters nearly everything the image holds, so that a state equal to the saved one can
// only come from the file. Fields outside the image get values of their own, to tell what a load
// keeps from what it resets.
TEST(Save, LoadGivesBackTheSavedGame) {
    Position pos(3, 2);
    make_game(pos);
    pos.game.save_game();
    const GameState saved = image_items(pos.s);

    pos.game.append("Human builds Altar");
    pos.build_ids(0, {40, 41}).build_ids(2, {77});
    pos.pack_ids(0, {}).pack_ids(1, {1, 2, 3, 4, 5, 6, 7});
    pos.wonder(1, 13, 4).coins(2, 0);
    pos.s.military_tokens[2] = {5, 5, 5, 5, 5, 5, 0};
    pos.discards({});
    pos.s.current_age = 3;
    pos.s.human_pack = 0;
    pos.s.free_build_used = 0;
    // Outside the saved game: kept, but for the phase and the free build held over a seventh
    // card, which belong to the position left behind.
    pos.s.middle_player = 2;
    pos.s.halik = 1;
    pos.s.delayed_halik = 2;
    pos.s.phase = "halik";
    // 99 stands for a move left from the old position; a load must replace it.
    pos.s.selection[1] = pos.s.selection[2] = 99;
    pos.table.discard_label = "old";
    pos.table.wonder_shown = 7;
    const int refreshes = pos.table.refresh_calls;
    const int pack_draws = pos.table.show_packs_calls;

    pos.game.load_game("save.txt");
    EXPECT_TRUE(pos.table.messages.empty());
    EXPECT_TRUE(image_items(pos.s) == saved);
    EXPECT_TRUE(pos.table.log.empty());
    EXPECT_EQ(pos.s.phase, "");
    EXPECT_EQ(pos.s.middle_player, 2);
    EXPECT_EQ(pos.s.halik, 1);
    EXPECT_EQ(pos.s.delayed_halik, -1);
    EXPECT_EQ(pos.s.ai_mode, 0);
    EXPECT_EQ(pos.table.refresh_calls, refreshes + 1);
    EXPECT_EQ(pos.table.show_packs_calls, pack_draws + 1);
    EXPECT_EQ(pos.table.discard_label, "Discard: 1/1/1");
    EXPECT_EQ(pos.table.wonder_lines, (std::vector<std::string>{"Human's Wonder (Stage 1 of 3)",
                                                                "AI1's Wonder (Stage 0 of 3)",
                                                                "AI2's Wonder (Stage 0 of 3)"}));
    EXPECT_EQ(pos.table.wonder_line, 0);
    EXPECT_EQ(pos.table.wonder_shown, 0);
    // The opponents have chosen their moves for the loaded position.
    const auto chosen = pos.s.selection;
    EXPECT_NE(chosen[1], 99);
    pos.game.make_ai_selections();
    // Choosing again for the loaded position must give the same moves; different ones would mean
    // that the load chose before everything was in place.
    EXPECT_EQ(pos.s.selection, chosen);
}

TEST(Save, LoadReadsEveryWayOfWritingTheLines) {
    struct Case {
        const char* name;
        std::string (*text)(const Items& items);
    };
    const Case cases[] = {
        {"as saved", [](const Items& items) { return to_text(items); }},
        {"no final line break",
         [](const Items& items) {
             std::string text = to_text(items);
             text.resize(text.size() - 2);
             return text;
         }},
        {"line feeds only",
         [](const Items& items) {
             std::string text;
             for (const int v : items) {
                 text += std::to_string(v) + "\n";
             }
             return text;
         }},
        {"blanks around the numbers",
         [](const Items& items) {
             std::string text;
             for (const int v : items) {
                 text += "  " + std::to_string(v) + " \t\r\n";
             }
             return text;
         }},
        {"blank lines at the end",
         [](const Items& items) { return to_text(items) + "\r\n \t\r\n"; }},
        {"extra lines after the image",
         [](const Items& items) { return to_text(items) + "7\r\n-1\r\n12\r\n"; }},
        {"blank lines up to the longest file borne",
         [](const Items& items) {
             std::string text = to_text(items);
             // Fills the file with empty lines to exactly kSaveFileLimit bytes, the longest that
             // still loads; a later test goes one byte further.
             return text + std::string(kSaveFileLimit - text.size(), '\n');
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Position pos(3, 2);
        make_game(pos);
        const GameState saved = image_items(pos.s);
        write_file(pos.folder.path() / "save.txt", c.text(saved_items(pos)));
        // Without this change a load that did nothing would pass too.
        pos.coins(0, 30).pack_ids(0, {});
        pos.game.load_game("save.txt");
        EXPECT_TRUE(pos.table.messages.empty());
        EXPECT_TRUE(image_items(pos.s) == saved);
    }
}

std::string with_line(const Items& items, int index, std::string_view line) {
    std::string text;
    for (std::size_t i = 0; i < items.size(); ++i) {
        text += (static_cast<int>(i) == index ? std::string(line) : std::to_string(items[i]));
        text += "\r\n";
    }
    return text;
}

std::string changed(Items items, int index, int value) {
    items[static_cast<std::size_t>(index)] = value;
    return to_text(items);
}

// A list of `index`'s length made `length` long with more cards of id 1.
std::string lengthened(Items items, int index, int length) {
    const int old = items[static_cast<std::size_t>(index)];
    items[static_cast<std::size_t>(index)] = length;
    // The new cards go right after the length item and the end mark moves back with the rest, so
    // length and mark still agree: a list of 3 made 10 long gets 7 cards of id 1. `length` must
    // not be below the old length, since the difference becomes an unsigned count.
    items.insert(items.begin() + index + 1, static_cast<std::size_t>(length - old), 1);
    return to_text(items);
}

// Every damaged file has to give one message and leave state, image row and table as they were;
// each case therefore compares them with copies taken just before the load.
TEST(Save, DamagedFilesAreRefusedAndTheGameGoesOn) {
    struct Case {
        const char* name;
        std::string (*text)(const Items& items);
    };
    // Several cases use the first value out of range: 32768 and -32769 for 16 bits, 14 for a
    // board, 4 stages where board 0 has 3, and pack 3 in a game of three. Half the file ends after
    // item 34, among player 1's conflict results, which lie at 32 to 37.
    const Case cases[] = {
        {"empty file", [](const Items&) { return std::string(); }},
        {"one line short",
         [](const Items& items) { return to_text(Items(items.begin(), items.end() - 1)); }},
        {"half the file",
         [](const Items& items) { return to_text(Items(items.begin(), items.begin() + 35)); }},
        {"a word", [](const Items& items) { return with_line(items, kCoins0, "five"); }},
        {"a fraction", [](const Items& items) { return with_line(items, kCoins0, "1.5"); }},
        {"two numbers on a line",
         [](const Items& items) { return with_line(items, kCoins0, "1 2"); }},
        {"a blank line", [](const Items& items) { return with_line(items, kCoins0, " "); }},
        {"a sign alone", [](const Items& items) { return with_line(items, kCoins0, "-"); }},
        {"above 16 bits", [](const Items& items) { return with_line(items, kCoins0, "32768"); }},
        {"below 16 bits", [](const Items& items) { return with_line(items, kTokens0, "-32769"); }},
        {"far beyond 16 bits",
         [](const Items& items) { return with_line(items, kCoins0, "99999999999999999999"); }},
        {"built cards beyond their table",
         [](const Items& items) { return lengthened(items, kPicks0, kPickSlots); }},
        {"pack beyond its table",
         [](const Items& items) { return lengthened(items, kPack0, kPackSlots); }},
        {"discard pile beyond its table",
         [](const Items& items) { return lengthened(items, kDiscards, kDiscardSlots); }},
        {"negative length", [](const Items& items) { return changed(items, kPack0, -3); }},
        {"card id past the catalogue",
         [](const Items& items) { return changed(items, kPicks0 + 2, kNumCatalogued); }},
        {"negative card id", [](const Items& items) { return changed(items, kPack0 + 1, -2); }},
        {"list without its end mark",
         [](const Items& items) { return changed(items, kPicks0 + 4, 5); }},
        {"unknown board", [](const Items& items) { return changed(items, kWonder0, 14); }},
        {"more stages than the board has",
         [](const Items& items) { return changed(items, kStages0, 4); }},
        {"negative coins", [](const Items& items) { return changed(items, kCoins0, -1); }},
        {"unknown conflict result", [](const Items& items) { return changed(items, kTokens0, 7); }},
        {"two players stored", [](const Items& items) { return changed(items, kNumPlayers, 2); }},
        {"eight players stored", [](const Items& items) { return changed(items, kNumPlayers, 8); }},
        {"age 0", [](const Items& items) { return changed(items, kAge, 0); }},
        {"age 4", [](const Items& items) { return changed(items, kAge, 4); }},
        {"human's pack not in play",
         [](const Items& items) { return changed(items, kHumanPack, 3); }},
        {"free build flag 2", [](const Items& items) { return changed(items, kFreeBuildUsed, 2); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Position pos(3, 2);
        make_game(pos);
        pos.game.save_game();
        const Items items = saved_items(pos);
        ASSERT_EQ(items.size(), static_cast<std::size_t>(kImageLength));
        // The stored player count at its expected place shows that the constants above still fit
        // make_game.
        ASSERT_EQ(items[kNumPlayers], 3);
        write_file(pos.folder.path() / "save.txt", c.text(items));
        // A log line and a phase are set because a successful load clears both; they must survive
        // a refused one.
        pos.game.append("Human builds Altar");
        pos.s.phase = "halik";

        // The whole state is kept, not image_items, since a refused load may not touch the unsaved
        // fields either.
        const GameState state = pos.s;
        const ImageRow row0 = pos.game.image(0);
        const HeadlessTable table = pos.table;
        pos.game.load_game("save.txt");
        ASSERT_EQ(pos.table.messages.size(), 1u);
        EXPECT_EQ(pos.table.messages[0].rfind("Cannot load save.txt: ", 0), 0u)
            << pos.table.messages[0];
        EXPECT_TRUE(pos.s == state);
        EXPECT_TRUE(pos.game.image(0) == row0);
        EXPECT_EQ(pos.table.log, table.log);
        EXPECT_EQ(pos.table.refresh_calls, table.refresh_calls);
        EXPECT_EQ(pos.table.show_packs_calls, table.show_packs_calls);
        EXPECT_EQ(pos.table.wonder_lines, table.wonder_lines);
        EXPECT_EQ(pos.table.discard_label, table.discard_label);
    }
}

// Each case makes a path that is unfit before any number in it counts: missing, not a plain file,
// or too long. The exact message is compared, and the game must go on unchanged.
TEST(Save, WhatIsNoSaveFileIsRefusedAtOnceSayingWhy) {
    Position pos(3, 2);
    make_game(pos);
    pos.game.save_game();
    const std::string saved = read_file(pos.folder.path() / "save.txt");
    pos.game.append("Human builds Altar");
    const GameState state = pos.s;
    const fs::path f = pos.folder.path();

    struct Case {
        const char* name;
        void (*make)(const fs::path& file, const std::string& saved);
        const char* message;
    };
    const Case cases[] = {
        {"missing", [](const fs::path&, const std::string&) {},
         "Cannot load missing: the file does not exist."},
        {"folder", [](const fs::path& file, const std::string&) { fs::create_directory(file); },
         "Cannot load folder: it is not a file."},
        {"loop", [](const fs::path& file, const std::string&) { fs::create_symlink(file, file); },
         "Cannot load loop: the file cannot be read (Too many levels of symbolic links)."},
        {"huge",
         [](const fs::path& file, const std::string&) {
             // resize_file needs a file that exists. The length is 2 to the 31st, one more than a
             // signed 32-bit number holds.
             write_file(file, "");
             fs::resize_file(file, std::uint64_t{1} << 31);  // sparse: no room taken
         },
         "Cannot load huge: the file is 2147483648 bytes long; no saved game is longer than 8630 "
         "bytes."},
        {"blank lines",
         [](const fs::path& file, const std::string&) {
             write_file(file, std::string(kSaveFileLimit + 1, '\n'));
         },
         "Cannot load blank lines: the file is 8631 bytes long; no saved game is longer than "
         "8630 bytes."},
        {"one byte over",
         [](const fs::path& file, const std::string& saved) {
             // A good save padded with blanks to 8631 bytes, so its length is the only reason to
             // refuse it.
             write_file(file, saved + std::string(kSaveFileLimit + 1 - saved.size(), ' '));
         },
         "Cannot load one byte over: the file is 8631 bytes long; no saved game is longer than "
         "8630 bytes."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.make(f / c.name, saved);
        pos.table.messages.clear();
        pos.game.load_game(c.name);
        EXPECT_EQ(pos.table.messages, std::vector<std::string>{c.message});
        EXPECT_TRUE(pos.s == state);
        EXPECT_EQ(pos.table.log, std::vector<std::string>{"Human builds Altar"});
    }

    // A FIFO would block an ordinary open until something writes to it.
    BlockingFifo fifo(f / "fifo");
    pos.table.messages.clear();
    pos.game.load_game("fifo");
    // The path is refused for its kind, so no open of it may have waited for a writer.
    EXPECT_FALSE(fifo.blocked());
    EXPECT_EQ(pos.table.messages, std::vector<std::string>{"Cannot load fifo: it is not a file."});
    EXPECT_TRUE(pos.s == state);
}

// The file decides the player count, not the game that loads it; the pairs go both up and down,
// with the smallest and largest counts among them.
TEST(Save, GameOfAnotherPlayerCountLoads) {
    const std::pair<int, int> counts[] = {{3, 7}, {7, 3}, {5, 4}, {4, 6}, {6, 5}};
    for (const auto& [saved_count, current] : counts) {
        SCOPED_TRACE(testing::Message() << saved_count << " players loaded into " << current);
        Position from(saved_count, 3);
        for (int p = 0; p < saved_count; ++p) {
            // Steps of 4 keep the ids of the players apart, so lists loaded into the wrong row
            // would show.
            const auto c = static_cast<CardId>(4 * p);
            from.wonder(p, static_cast<WonderId>(2 * p), 1).build_ids(p, {c}).coins(p, p + 1);
            from.pack_ids(p, {c, static_cast<CardId>(c + 1), static_cast<CardId>(c + 2)});
        }
        from.discards({60, 61});
        from.s.human_pack = static_cast<std::int16_t>(saved_count - 1);
        from.game.save_game();

        Position to(current, 1);
        // The last seat of the current game, which the loaded one may lack.
        to.s.middle_player = static_cast<std::int16_t>(current - 1);
        fs::copy_file(from.folder.path() / "save.txt", to.folder.path() / "save.txt");
        to.game.load_game("save.txt");
        EXPECT_TRUE(to.table.messages.empty());
        EXPECT_EQ(to.s.num_players, saved_count);
        EXPECT_TRUE(image_items(to.s) == image_items(from.s));
        ASSERT_EQ(to.table.wonder_lines.size(), static_cast<std::size_t>(saved_count));
        EXPECT_EQ(to.table.wonder_lines[0], "Human's Wonder (Stage 1 of 3)");
        EXPECT_EQ(to.table.wonder_lines[1], "AI1's Wonder (Stage 1 of 3)");
        // The middle panel shows a player of the loaded game.
        EXPECT_LT(to.s.middle_player, saved_count);
        // A save of seven loaded into a game of three keeps middle player 2; a save of three
        // loaded into a game of seven finds 6 past its last player and falls back to 0.
        EXPECT_EQ(to.s.middle_player, current - 1 < saved_count ? current - 1 : 0);
    }
}

TEST(Save, ADamagedSaveOfAnotherCountNamesTheFaultUnderItsOwnCount) {
    // Seven players with packs of four: read over four players, the fifth player's built cards
    // line up as a discard pile and its pack's length as a stored count of four.
    TempFolder folder;
    Autoplay play(test_catalogue(), 7, 1, folder.path());
    play.start();
    // Plays on to packs of four; the assertion ends the test if the game is over first, instead of
    // looping for ever.
    while (row_length(play.game().state().packs, 0) != 4) {
        ASSERT_TRUE(play.step());
    }
    const ImageRow& saved = play.game().image(0);
    Items items(saved.begin(), saved.begin() + image_length(saved, 7));
    const auto at = [&](int i) { return items[static_cast<std::size_t>(i)]; };
    const int pack0 = at(0) + 2;
    // Past the pack list, the conflict results, the board and the stages. With make_game's sizes
    // this is 5 + 5 + 2 + 6 + 2 = 20, the same as kCoins0.
    const int human_coins = pack0 + at(pack0) + 2 + kStoredTokens + 2;
    items[static_cast<std::size_t>(human_coins)] = -1;
    std::vector<std::int16_t> damaged(items.begin(), items.end());
    // A positive length means that the image can also be read as one of four players, the doubt
    // this test is about; should play change and this fail, another position is needed.
    ASSERT_GT(image_length(damaged, 4), 0) << "the four-player reading no longer lines up";

    Position pos(4);
    write_file(pos.folder.path() / "save.txt", to_text(items));
    pos.game.load_game("save.txt");
    ASSERT_EQ(pos.table.messages.size(), 1u);
    EXPECT_EQ(pos.table.messages[0].rfind("Cannot load save.txt: Human has -1 coins;", 0), 0u)
        << pos.table.messages[0];
}

// Fails every `call` on a file whose name ends in `suffix`, with `error`.
FileFault fail_every(FileCall call, std::string_view suffix, int error) {
    // The lambda keeps the view and not a copy of the text, so `suffix` must outlive it, as a
    // string literal does. The result 0 lets a call go on.
    return [=](FileCall c, const fs::path& file) {
        return c == call && file.filename().string().ends_with(suffix) ? error : 0;
    };
}

// A folder in which nothing can be made, named or removed.
int read_only(FileCall call, const fs::path& file) {
    // Opening counts as writing only for the .tmp name, so existing files can still be read.
    const bool writes = call == FileCall::kLink || call == FileCall::kRename ||
                        call == FileCall::kRemove ||
                        (call == FileCall::kOpen && file.filename().string().ends_with(".tmp"));
    return writes ? EACCES : 0;
}

// For each fault the save is tried twice: the first try gives one exact message and leaves state
// and folder in order, the second stays silent.
TEST(Save, ASaveThatFailsNamesTheFileAndTheReasonOnce) {
    struct Case {
        const char* name;
        // Runs after make_game and before the save; it shapes the real folder, while `fault`
        // imitates errors that are hard to bring about.
        void (*spoil)(const fs::path& folder);
        FileFault fault;
        const char* message;  // after "The game could not be saved: " and the folder
        bool new_save_written;
    };
    const auto none = [](const fs::path&) {};
    // Gives the game an earlier save, without which there is nothing to keep as save0.txt.
    const auto old_save = [](const fs::path& folder) { write_file(folder / "save.txt", "1\r\n"); };
    const Case cases[] = {
        {"folder gone, a file in its place",
         [](const fs::path& folder) {
             fs::remove_all(folder);
             write_file(folder, "not a folder");
         },
         {},
         "The game could not be saved: @/save.txt cannot be written (Not a directory).",
         false},
        {"save.txt is a folder",
         [](const fs::path& folder) { fs::create_directory(folder / "save.txt"); },
         {},
         "The game could not be saved: @/save.txt cannot be written (Is a directory).",
         false},
        {"save0.txt is a folder",
         [](const fs::path& folder) {
             write_file(folder / "save.txt", "1\r\n");
             fs::create_directory(folder / "save0.txt");
         },
         {},
         "The previous save could not be kept: @/save0.txt cannot be written (Is a directory).",
         true},
        {"a read-only folder", old_save, read_only,
         "The game could not be saved: @/save.txt cannot be written (Permission denied).", false},
        {"a full disk", none, fail_every(FileCall::kWrite, ".tmp", ENOSPC),
         "The game could not be saved: @/save.txt cannot be written (No space left on device).",
         false},
        {"save.txt unreadable, to keep it as save0.txt", old_save,
         [](FileCall call, const fs::path& file) {
             // Refusing the second name forces the copy, which has to open save.txt, and that open
             // is refused as well.
             if (call == FileCall::kLink) {
                 return EPERM;  // no second names here: it is copied
             }
             return call == FileCall::kOpen && file.filename() == "save.txt" ? EACCES : 0;
         },
         "The previous save could not be kept: @/save.txt cannot be read (Permission denied).",
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Position pos(3, 2);
        make_game(pos);
        const fs::path folder = pos.folder.path();
        c.spoil(folder);
        pos.game.set_file_fault(c.fault);
        const GameState state = pos.s;
        // Taken after spoil, so that a leftover temporary file or a lost save shows up as a
        // difference. Where a file stands in the folder's place the listing is empty.
        const std::vector<std::string> listing =
            fs::is_directory(folder) ? folder_listing(folder) : std::vector<std::string>{};

        pos.game.save_game();
        std::string message = c.message;
        // The folder has another name in every run, so the expected text holds @ in its place.
        message.replace(message.find('@'), 1, folder.string());
        EXPECT_EQ(pos.table.messages, std::vector<std::string>{message});
        EXPECT_TRUE(pos.s == state);
        if (fs::is_directory(folder)) {
            EXPECT_EQ(folder_listing(folder), listing);
        }
        if (c.new_save_written) {
            EXPECT_EQ(read_file(folder / "save.txt"), to_text(saved_items(pos)));
        }
        // The game goes on, and the same failure at the next turn is not told again.
        pos.game.make_ai_selections();
        pos.game.save_game();
        EXPECT_EQ(pos.table.messages.size(), 1u);
    }
}

// Three failures give one message, a success resets this, and of the next two failures the first
// is told again: two messages in all.
TEST(Save, AFailedSaveIsToldAgainOnlyAfterASaveHasSucceeded) {
    Position pos(3, 2);
    make_game(pos);
    pos.game.set_file_fault(read_only);
    for (int turn = 0; turn < 3; ++turn) {
        pos.game.save_game();
    }
    EXPECT_EQ(pos.table.messages.size(), 1u);

    // An empty function takes the faults away; the successful save adds no message but makes the
    // next failure worth telling.
    pos.game.set_file_fault({});
    pos.game.save_game();
    EXPECT_EQ(pos.table.messages.size(), 1u);
    EXPECT_EQ(read_file(pos.folder.path() / "save.txt"), to_text(saved_items(pos)));

    pos.game.set_file_fault(read_only);
    pos.game.save_game();
    pos.game.save_game();
    EXPECT_EQ(pos.table.messages.size(), 2u);
}

}  // namespace
}  // namespace karvelon
