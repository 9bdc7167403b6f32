// The main window's texts: the strip's captions, the panels' labels, the board list's lines, the
// card detail, and the game's line ends shown as line breaks.
#include <gtest/gtest.h>

#include "game/position.h"
#include "table_window/table_places.h"
#include "table_window/table_texts.h"

namespace karvelon {
namespace {

TEST(TableTexts, CostCaptions) {
    struct Case {
        int count;
        const char* first;
        int coin_cost;
        const char* caption;
    };
    const Case cases[] = {
        {0, "", 0, "N/A"},   // cannot be paid, or owned already
        {0, "", 1, "N/A"},   // the coin cost is not shown when it cannot be paid
        {1, "0", 0, "0"},    // nothing to buy
        {1, "<2", 0, "<2"},  // the one way to pay
        {1, "0", 1, "1"},    // a coin and nothing to buy: the coin cost
        {1, "1>", 2, "2"},   // the coin cost replaces the solution's text
        {3, "<1", 1, "<1"},  // several: the list shows them, the label keeps a text
    };
    for (const Case& c : cases) {
        EXPECT_EQ(cost_caption(c.count, c.first, c.coin_cost), c.caption)
            << c.count << " " << c.first << " " << c.coin_cost;
    }
    EXPECT_EQ(wonder_cost_caption(0, ""), "(N/A)");
    EXPECT_EQ(wonder_cost_caption(1, "<1  2>"), "(<1  2>)");
    EXPECT_EQ(wonder_cost_caption(1, "0"), "(0)");
}

TEST(TableTexts, LabelsGiveNamesCountsConflictResultsPerFinishedAgeAndPassDirection) {
    EXPECT_EQ(name_label(3), "AI 3");
    EXPECT_EQ(name_label(0), "Human");
    EXPECT_EQ(coins_label(-2), "Coins: -2");
    const std::array<std::int16_t, 7> tokens{1, -1, 3, 0, 5, -1, 9};
    EXPECT_EQ(military_label(tokens, 1, 0), "Military Total:  = 0");
    EXPECT_EQ(military_label(tokens, 2, 0), "Military Total: 1/-1 = 0");
    EXPECT_EQ(military_label(tokens, 3, 3), "Military Total: 1/-1/3/0 = 3");
    EXPECT_EQ(military_label(tokens, 4, 7), "Military Total: 1/-1/3/0/5/-1 = 7");
    EXPECT_EQ(score_label(45.0), "Score: 45");
    EXPECT_EQ(score_label(-3.0), "Score: -3");
    EXPECT_EQ(wonder_label("The Colossus of Rhodes (A)", 1),
              "The Colossus of Rhodes (A) - Stage 1");
    EXPECT_EQ(age_label(1), "Age: 1 (Pass Left)");
    EXPECT_EQ(age_label(2), "Age: 2 (Pass Right)");
    EXPECT_EQ(age_label(4), "Age: 4 (Pass Left)");
}

TEST(TableTexts, WonderLineIsRewrittenOnlyWhenItsStageDigitDiffers) {
    EXPECT_EQ(updated_wonder_line("AI2's Wonder (Stage 1 of 3)", 2, 3),
              "AI2's Wonder (Stage 2 of 3)");
    EXPECT_EQ(updated_wonder_line("Human's Wonder (Stage 0 of 4)", 0, 4),
              "Human's Wonder (Stage 0 of 4)");
    // The count of stages comes from the board, should an old line say otherwise.
    EXPECT_EQ(updated_wonder_line("Human's Wonder (Stage 0 of 4)", 1, 3),
              "Human's Wonder (Stage 1 of 3)");
    EXPECT_EQ(updated_wonder_line("x", 1, 3), "x");
}

std::vector<std::string> lines_of(const std::string& text) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    for (std::size_t end = text.find('\r'); end != std::string::npos;
         end = text.find('\r', start)) {
        lines.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    lines.push_back(text.substr(start));
    return lines;
}

TEST(TableTexts, CardDetailHasSixLinesAndLeavesOutWhatIsZeroOrEmpty) {
    const Catalogue& cat = test_catalogue();
    EXPECT_EQ(lines_of(card_detail(cat, card("Tree Farm"))),
              (std::vector<std::string>{"Tree Farm", "Descr: ", " VPs: 0 Shields: 0 Symbol: ",
                                        " Produces:Wood x 1Clay x 1", " Costs:$1",
                                        "Next in build chain: "}));
    EXPECT_EQ(lines_of(card_detail(cat, card("Workshop"))),
              (std::vector<std::string>{"Workshop", "Descr: ", " VPs: 0 Shields: 0 Symbol: Gear",
                                        " Produces:", " Costs:Glass x 1",
                                        "Next in build chain: Archery Range, Laboratory"}));
    EXPECT_EQ(lines_of(card_detail(cat, card("Stone"))),
              (std::vector<std::string>{
                  "Stone", "Descr: ", " VPs: 0 Shields: 0 Symbol: ", " Produces:Stone x 1",
                  " Costs:", "Next in build chain: "}));
    EXPECT_EQ(lines_of(card_detail(cat, card("Sawmill")))[3], " Produces:Wood x 2");
    EXPECT_EQ(lines_of(card_detail(cat, card("Sawmill")))[4], " Costs:$1");
}

TEST(TableTexts, WonderDetailListsEveryStage) {
    const Catalogue& cat = test_catalogue();
    EXPECT_EQ(lines_of(wonder_detail(cat, kRhodesB)),
              (std::vector<std::string>{
                  "Stage 1 Descr: Add 1 Shield to you total in each conflict resolution.",
                  " VPs: 3 Coins: 3", " Costs:Stone x 3",
                  "Stage 2 Descr: Add 1 Shield to you total in each conflict resolution.",
                  " VPs: 4 Coins: 4", " Costs:Ore x 4", ""}));
    // Four stages give four blocks of three lines, each ended by CR.
    EXPECT_EQ(lines_of(wonder_detail(cat, kGizaB)).size(), 4u * 3u + 1u);
}

TEST(TableTexts, LineEndsBecomeLineBreaks) {
    EXPECT_EQ(with_line_breaks("a\rb\r"), "a\nb\n");
    EXPECT_EQ(with_line_breaks("a\r\nb"), "a\nb");
    EXPECT_EQ(with_line_breaks("\r\rPlay Again?"), "\n\nPlay Again?");
    EXPECT_EQ(with_line_breaks("no break"), "no break");
}

TEST(TableTexts, MousePositionsOnTheEdgesCountAsInside) {
    EXPECT_TRUE(inside_control(0, 0, 1545, 600));
    EXPECT_TRUE(inside_control(1545, 600, 1545, 600));
    EXPECT_FALSE(inside_control(-1, 10, 1545, 600));
    EXPECT_FALSE(inside_control(10, -1, 1545, 600));
    EXPECT_FALSE(inside_control(1546, 10, 1545, 600));
    EXPECT_FALSE(inside_control(10, 601, 1545, 600));
}

TEST(TablePlaces, CardsPastTheRoomOfTheirLayoutAreNotDrawn) {
    // 22 cards of age 1 after the board's resource: ten fit the age column, 21 the colour layout.
    std::array<CardId, kPickSlots> row{};
    row.fill(kEnd);
    for (std::size_t k = 0; k < 23; ++k) {
        row[k] = static_cast<CardId>(k % 2 == 0 ? card("Stone") : card("Lumber Yard"));
    }
    const PanelSlots by_age = panel_slots(1, row, test_catalogue(), false);
    EXPECT_EQ(by_age[0], 30);
    EXPECT_EQ(by_age[9], 39);
    EXPECT_EQ(by_age[10], -1);
    const PanelSlots by_color = panel_slots(2, row, test_catalogue(), true);
    EXPECT_EQ(by_color[20], 60 + 26);
    EXPECT_EQ(by_color[21], -1);
    EXPECT_EQ(by_color[23], -1);
}

}  // namespace
}  // namespace karvelon
