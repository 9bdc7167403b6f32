// The turn: what a click records and refuses, the passing of the packs, the end of an age, the
// seventh card of Babylon B and the free builds from the discard pile.
#include <gtest/gtest.h>

#include "game/position.h"

namespace karvelon {
namespace {

// Every pack in play holds these cards; every opponent discards its first card.
void deal_same(Position& pos, std::initializer_list<std::string_view> cards) {
    for (int k = 0; k < pos.s.num_players; ++k) {
        pos.pack(k, cards);
    }
    for (int p = 1; p < pos.s.num_players; ++p) {
        pos.s.selection[p] = kDiscardCode;
    }
}

// A click the turn refuses: it changes nothing but the move it noted.
struct RefusedClick {
    const char* what;
    Action action;
    int slot;
};

void expect_refused(Position& pos, const RefusedClick& c) {
    const GameState before = pos.s;
    pos.table.action = c.action;
    pos.game.imgDraft_click(c.slot);
    pos.s.selection[0] = before.selection[0];
    EXPECT_EQ(pos.s, before) << c.what;
}

TEST(Turn, RefusedClicksChangeNothing) {
    const RefusedClick cases[] = {
        {"build a card it cannot pay", Action::kBuild, 0},
        {"build a card it owns", Action::kBuild, 1},
        {"build a stage past the last", Action::kBuildWonder, 0},
        {"click a slot without a card", Action::kDiscard, 3},
        {"click past the strip", Action::kDiscard, 7},
        {"click before the strip", Action::kDiscard, -2},
    };
    for (const RefusedClick& c : cases) {
        Position pos(3);
        pos.wonder(0, kGizaA, 3).coins(0, 0).build(0, {"Altar"});
        deal_same(pos, {"Aqueduct", "Altar", "Theater"});
        pos.s.selection[0] = 5;
        expect_refused(pos, c);
        EXPECT_TRUE(pos.table.log.empty()) << c.what;
        EXPECT_FALSE(std::filesystem::exists(pos.folder.path() / "save.txt")) << c.what;
    }
}

TEST(Turn, DiscardIsAlwaysTakenAndThePacksPass) {
    for (int age = 1; age <= 3; ++age) {
        Position pos(4, age);
        deal_same(pos, {"Baths", "Altar", "Theater"});
        const int next_holder = age == 2 ? pos.s.pack_of(3) : pos.s.pack_of(1);
        pos.table.action = Action::kDiscard;
        pos.game.imgDraft_click(2);
        EXPECT_EQ(pos.s.coins[0], 6);
        EXPECT_EQ(pos.s.human_pack, 1);
        EXPECT_EQ(next_holder, 1) << "age " << age;
        EXPECT_EQ(row_length(pos.s.packs, 0), 2);
        EXPECT_EQ(pos.s.current_age, age);
        EXPECT_TRUE(std::filesystem::exists(pos.folder.path() / "save.txt"));
    }
}

TEST(Turn, TheSixthTurnEndsTheAgeAndDealsTheNext) {
    Position pos(3);
    deal_same(pos, {"Baths", "Altar"});
    pos.s.human_pack = 2;
    pos.table.action = Action::kDiscard;
    pos.game.imgDraft_click(0);
    EXPECT_EQ(pos.s.current_age, 2);
    EXPECT_EQ(pos.s.human_pack, 2);  // not passed at the end of an age
    for (int k = 0; k < 3; ++k) {
        EXPECT_EQ(row_length(pos.s.packs, k), 7);
        EXPECT_EQ(test_catalogue().card_age[pos.s.packs[k][0]], 2);
    }
    EXPECT_EQ(list_length(pos.s.discards), 6);  // three discards and three last cards
}

TEST(Turn, BabylonPackIsTheOnlyPackWithOneCard) {
    for (int holder = 0; holder < 4; ++holder) {
        Position pos(4);
        pos.pack(holder, {"Baths"});
        EXPECT_EQ(pos.game.get_babylon_pack(), holder);
    }
    Position pos(4);
    EXPECT_EQ(pos.game.get_babylon_pack(), -1);
    pos.pack(0, {"Baths", "Altar"}).pack(1, {"Baths", "Altar"});
    EXPECT_EQ(pos.game.get_babylon_pack(), -1);
}

TEST(Turn, AnOpponentsSeventhCardIsPlayedInTheSameClick) {
    Position pos(3);
    pos.wonder(2, kBabylonB, 2);
    deal_same(pos, {"Baths", "Altar"});
    pos.table.action = Action::kDiscard;
    pos.game.imgDraft_click(0);
    EXPECT_EQ(pos.game.is_duplicate(2, card("Altar")), 1);  // chosen for the seventh card itself
    EXPECT_EQ(pos.s.current_age, 2);
    EXPECT_EQ(row_length(pos.s.packs, 0), 7);
    // The position before the opponent's extra card is not saved: there was nothing to click.
    EXPECT_TRUE(std::filesystem::exists(pos.folder.path() / "save.txt"));
    EXPECT_FALSE(std::filesystem::exists(pos.folder.path() / "save0.txt"));
}

TEST(Turn, TheHumansSeventhCardWaitsForTheNextClick) {
    Position pos(3);
    pos.wonder(0, kBabylonB, 2);
    deal_same(pos, {"Baths", "Altar"});
    pos.table.action = Action::kDiscard;
    pos.game.imgDraft_click(0);
    EXPECT_EQ(pos.s.current_age, 1);
    EXPECT_EQ(row_length(pos.s.packs, 0), 1);
    EXPECT_EQ(row_length(pos.s.packs, 1), 0);
    EXPECT_TRUE(std::filesystem::exists(pos.folder.path() / "save.txt"));

    pos.game.imgDraft_click(0);
    EXPECT_EQ(pos.s.current_age, 2);
    EXPECT_EQ(pos.s.coins[0], 9);
}

TEST(Turn, AFreeBuildEarnedBeforeASeventhCardCanTakeThatCard) {
    Position pos(3);
    pos.wonder(0, kHalicarnassusB, 0).build(0, {"Foundry"});
    // Nothing left to build with: it discards the seventh card.
    pos.wonder(1, kBabylonB, 3).coins(1, 0);
    deal_same(pos, {"Aqueduct", "Palace"});
    pos.table.action = Action::kBuildWonder;
    pos.game.imgDraft_click(0);

    ASSERT_EQ(pos.s.phase, "halik");
    const int pile = list_length(pos.s.discards);
    ASSERT_EQ(pos.s.discards[pile - 1], card("Palace"));  // the seventh card, played last
    pos.game.take_free_build(pile - 1);
    EXPECT_EQ(pos.game.is_duplicate(0, card("Palace")), 1);
    EXPECT_EQ(pos.s.current_age, 2);
}

TEST(Turn, AnOpponentsFreeBuildTakesTheFirstCardItLacks) {
    Position pos(3);
    pos.wonder(1, kHalicarnassusB, 0).build(1, {"Foundry", "Baths"});  // its first stage costs OO
    pos.discards({card("Baths"), card("Tavern"), card("Altar")});
    deal_same(pos, {"Theater", "Pawnshop", "Statue"});
    pos.s.selection[1] = kWonderCode;
    pos.table.action = Action::kDiscard;
    pos.game.imgDraft_click(0);
    EXPECT_EQ(pos.s.wonder_stages_built[1], 1);
    EXPECT_EQ(pos.s.coins[1], 3 + 5);  // the Tavern pays at once
    EXPECT_EQ(pos.game.is_duplicate(1, card("Tavern")), 1);
    EXPECT_EQ(pos.s.discards[0], card("Baths"));
    EXPECT_EQ(pos.s.discards[1], card("Altar"));
    const auto& log = pos.table.log;
    EXPECT_NE(std::find(log.begin(), log.end(), "AI1 builds Tavern"), log.end());
}

struct HumanFreeBuild : ::testing::Test {
    Position pos{3};
    void SetUp() override {
        pos.wonder(0, kHalicarnassusB, 0).build(0, {"Foundry"});
        pos.wonder(2, kEphesusA);  // every player on a board of its own, as in a game
        pos.discards({card("Tavern"), card("Lumber Yard")});
        pos.build(0, {"Lumber Yard"});
        deal_same(pos, {"Theater", "Pawnshop"});  // the last turn of the age
        pos.table.action = Action::kBuildWonder;
        pos.game.imgDraft_click(0);
    }
};

TEST_F(HumanFreeBuild, LeavesTheAgeOpenUntilTheHumanChooses) {
    EXPECT_EQ(pos.s.phase, "halik");
    EXPECT_TRUE(pos.table.discard_pile_open);
    EXPECT_EQ(pos.table.discard_pile_caption, "Choose a card to build for free");
    EXPECT_EQ(pos.s.current_age, 1);
    EXPECT_EQ(pos.s.packs[0][0], kEnd);

    pos.game.take_free_build(1);  // owned already: the window stays open
    EXPECT_EQ(pos.s.phase, "halik");
    EXPECT_TRUE(pos.table.discard_pile_open);

    pos.game.take_free_build(0);
    EXPECT_EQ(pos.s.phase, "");
    EXPECT_FALSE(pos.table.discard_pile_open);
    EXPECT_EQ(pos.s.coins[0], 3 + 5);
    const auto& log = pos.table.log;
    EXPECT_NE(std::find(log.begin(), log.end(), "Human builds Tavern"), log.end());
    EXPECT_EQ(pos.s.current_age, 2);
    EXPECT_EQ(row_length(pos.s.packs, 0), 7);
}

TEST_F(HumanFreeBuild, ClosingTheWindowGivesItUpAndEndsTheAge) {
    const int pile = list_length(pos.s.discards);
    pos.game.give_up_free_build();
    EXPECT_EQ(pos.s.phase, "");
    EXPECT_EQ(list_length(pos.s.discards), pile);
    EXPECT_EQ(pos.s.coins[0], 3);
    EXPECT_EQ(pos.s.current_age, 2);
}

// The save of that turn holds the age with every pack used up: R loads it, in this game or as
// the first key of a new session, and the free build is offered again.
TEST_F(HumanFreeBuild, AReloadOffersItAgain) {
    pos.table.discard_pile_open = false;
    pos.game.load_game("save.txt");
    EXPECT_TRUE(pos.table.messages.empty());
    EXPECT_EQ(pos.s.phase, "halik");
    EXPECT_TRUE(pos.table.discard_pile_open);
    pos.game.take_free_build(0);
    EXPECT_EQ(pos.game.is_duplicate(0, card("Tavern")), 1);
    EXPECT_EQ(pos.s.current_age, 2);
    EXPECT_FALSE(pos.table.discard_pile_open);

    Position later(4);
    std::filesystem::copy_file(pos.folder.path() / "save.txt", later.folder.path() / "save.txt");
    later.game.load_game("save.txt");
    EXPECT_TRUE(later.table.messages.empty());
    EXPECT_EQ(later.s.phase, "halik");
    EXPECT_TRUE(later.table.discard_pile_open);
    EXPECT_EQ(later.table.discard_pile_caption, "Choose a card to build for free");
    later.game.give_up_free_build();
    EXPECT_EQ(later.s.current_age, 2);
    EXPECT_EQ(row_length(later.s.packs, 0), 7);
}

TEST_F(HumanFreeBuild, OnlyWhileItIsPending) {
    pos.game.take_free_build(0);
    const GameState after = pos.s;
    pos.game.take_free_build(0);
    pos.game.give_up_free_build();
    EXPECT_EQ(pos.s, after);
}

// A free build earned in the middle of an age: the packs have passed while the human chooses.
struct FreeBuildInTheAge : ::testing::Test {
    Position pos{3};
    int draws_before = 0;
    void SetUp() override {
        pos.wonder(0, kHalicarnassusB, 0).build(0, {"Foundry"});
        pos.wonder(2, kEphesusA);
        pos.discards({card("Tavern")});
        deal_same(pos, {"Theater", "Palace", "Aqueduct"});
        pos.game.save_game();  // as the turn before would have
        pos.table.action = Action::kBuildWonder;
        draws_before = pos.table.show_packs_calls;
        pos.game.imgDraft_click(0);
    }
};

TEST_F(FreeBuildInTheAge, TheStripShowsThePackNowHeld) {
    ASSERT_EQ(pos.s.phase, "halik");
    EXPECT_EQ(pos.s.human_pack, 1);
    EXPECT_GT(pos.table.show_packs_calls, draws_before);
}

TEST_F(FreeBuildInTheAge, ARefusedClickKeepsIt) {
    ASSERT_EQ(pos.s.phase, "halik");
    // The pack now held is Palace and Aqueduct, neither of which the human can pay for.
    const RefusedClick cases[] = {
        {"build a card it cannot pay", Action::kBuild, 0},
        {"build a stage it cannot pay", Action::kBuildWonder, 0},
        {"click a slot without a card", Action::kDiscard, 2},
    };
    for (const RefusedClick& c : cases) {
        expect_refused(pos, c);
        EXPECT_TRUE(pos.table.discard_pile_open) << c.what;
    }
    pos.game.take_free_build(0);
    EXPECT_EQ(pos.game.is_duplicate(0, card("Tavern")), 1);
}

TEST_F(FreeBuildInTheAge, APlayedCardGivesItUp) {
    pos.table.action = Action::kDiscard;
    pos.game.imgDraft_click(0);
    EXPECT_EQ(pos.s.phase, "");
    EXPECT_FALSE(pos.table.discard_pile_open);
    EXPECT_EQ(pos.game.is_duplicate(0, card("Tavern")), 0);
}

TEST_F(FreeBuildInTheAge, AReloadOfThisVeryTurnKeepsIt) {
    pos.game.load_game("save.txt");
    EXPECT_EQ(pos.s.phase, "halik");
    EXPECT_TRUE(pos.table.discard_pile_open);
    pos.game.load_game("save0.txt");  // the turn before: the stage is not built yet
    EXPECT_EQ(pos.s.phase, "");
    EXPECT_FALSE(pos.table.discard_pile_open);
}

// AI1 earns a free build with the last regular card of the age, while the human's Babylon B
// keeps its seventh card: the free build waits for the click that plays it.
struct FreeBuildHeldOverTheSeventhCard : ::testing::Test {
    Position pos{3};
    void SetUp() override {
        pos.wonder(0, kBabylonB, 2);
        pos.wonder(1, kHalicarnassusB, 0).build(1, {"Foundry"});
        deal_same(pos, {"Baths", "Altar"});
        pos.s.selection[1] = kWonderCode;
        pos.table.action = Action::kDiscard;
        pos.game.imgDraft_click(0);
    }
};

TEST_F(FreeBuildHeldOverTheSeventhCard, AReloadOfThatMomentKeepsIt) {
    ASSERT_EQ(pos.s.delayed_halik, 1);
    pos.game.load_game("save.txt");
    EXPECT_TRUE(pos.table.messages.empty());
    EXPECT_EQ(pos.s.delayed_halik, 1);
    pos.game.imgDraft_click(0);
    EXPECT_EQ(pos.game.is_duplicate(1, card("Baths")), 1);
    EXPECT_EQ(pos.s.current_age, 2);
}

TEST_F(FreeBuildHeldOverTheSeventhCard, IsNotCarriedIntoAnotherPosition) {
    Position other(3);
    other.wonder(0, kBabylonB, 2).wonder(1, kRhodesA).wonder(2, kEphesusA).coins(1, 0);
    deal_same(other, {"Aqueduct", "Palace", "Temple"});  // nothing AI1 can build
    other.game.save_game();
    std::filesystem::copy_file(other.folder.path() / "save.txt", pos.folder.path() / "other.txt");
    pos.game.load_game("other.txt");
    EXPECT_TRUE(pos.table.messages.empty());
    EXPECT_EQ(pos.s.delayed_halik, -1);
    pos.table.action = Action::kDiscard;
    pos.game.imgDraft_click(0);
    EXPECT_EQ(row_length(pos.s.picks, 1), 1) << "AI1 built a card it never earned";
}

}  // namespace
}  // namespace karvelon
