// settings.txt read and written: what each kind of file gives the four lists.
#include <gtest/gtest.h>

#include <string>

#include "windows/settings_file.h"

namespace karvelon {
namespace {

// The texts the four lists show for a choice.
std::array<std::string_view, 4> texts(const SettingsChoice& choice) {
    // A choice holds item indices, not texts, and operator[] checks no range, so each index must
    // lie within its list. Index 2 in the first list gives "5".
    std::array<std::string_view, 4> out;
    for (std::size_t i = 0; i < out.size(); ++i) {
        out[i] = kSettingsLists[i].items[static_cast<std::size_t>(choice[i])];
    }
    return out;
}

using Texts = std::array<std::string_view, 4>;
// Expected in full when the first field rules the file out, and item by item when one field is
// unusable: "3, 9, random, Age, Yes" takes "4" and "Random" from here and keeps the file's "Age"
// and "Yes".
constexpr Texts kDefaults{"4", "Random", "Color", "No"};

struct FileCase {
    const char* what;
    std::string contents;
    Texts expected;
};

// The first field is the format and must read as 3 before the others count. After that each field
// falls back on its own, so one bad value does not cost its neighbours.
TEST(SettingsFile, ReadGivesEachListItsStoredItemOrItsDefault) {
    // The length is passed because the first byte is NUL: without it the string would end there,
    // and the case would only repeat the empty file.
    const std::string junk("\x00\xff\x89PNG\r\n\x1a\n\x00\x00", 12);
    const FileCase cases[] = {
        {"an empty file", "", kDefaults},
        {"all four stored",
         "3\r\n5\r\nRandom B Side\r\nAge\r\nYes\r\n",
         {"5", "Random B Side", "Age", "Yes"}},
        {"no line end after the last",
         "3\r\n7\r\nRandom A Side\r\nColor\r\nYes",
         {"7", "Random A Side", "Color", "Yes"}},
        {"lines ended by LF alone", "3\n3\nRandom\nAge\nNo\n", {"3", "Random", "Age", "No"}},
        {"a blank before the number",
         " 3\r\n6\r\nRandom\r\nAge\r\nNo\r\n",
         {"6", "Random", "Age", "No"}},
        {"blanks around the number",
         " 3 \r\n6\r\nRandom\r\nAge\r\nNo\r\n",
         {"6", "Random", "Age", "No"}},
        {"blanks before the texts",
         "3\r\n  5\r\n\tRandom A Side\r\n Age\r\n Yes\r\n",
         {"5", "Random A Side", "Age", "Yes"}},
        {"fields parted by commas",
         "3,5,Random B Side,Age,Yes\r\n",
         {"5", "Random B Side", "Age", "Yes"}},
        {"format 2", "2\r\n5\r\nRandom B Side\r\nAge\r\nYes\r\n", kDefaults},
        {"format 33", "33\r\n5\r\nRandom B Side\r\nAge\r\nYes\r\n", kDefaults},
        {"a first field that is no number", "three\r\n5\r\nRandom\r\nAge\r\nYes\r\n", kDefaults},
        {"a number and more", "3x\r\n5\r\nRandom\r\nAge\r\nYes\r\n", kDefaults},
        {"a signed number", "+3\r\n5\r\nRandom\r\nAge\r\nYes\r\n", kDefaults},
        {"an overlong number", std::string(5000, '3') + "\r\n5\r\n", kDefaults},
        {"a text that is no item",
         "3\r\n9\r\nrandom\r\nAge\r\nYes\r\n",
         {"4", "Random", "Age", "Yes"}},
        {"texts compared exactly",
         "3\r\n5\r\nRandom b side\r\nage\r\nYes\r\n",
         {"5", "Random", "Color", "Yes"}},
        {"only two fields", "3\r\n6\r\n", {"6", "Random", "Color", "No"}},
        {"an empty field",
         "3\r\n\r\nRandom A Side\r\nAge\r\nYes\r\n",
         {"4", "Random A Side", "Age", "Yes"}},
        {"binary junk", junk, kDefaults},
        {"junk after the five lines",
         "3\r\n5\r\nRandom\r\nAge\r\nYes\r\n" + junk,
         {"5", "Random", "Age", "Yes"}},
        {"a line past the read limit", std::string(kSettingsReadLimit, ' ') + "3\r\n5\r\n",
         kDefaults},
    };
    for (const FileCase& c : cases) {
        // Compared as texts, so that an index that moves within a list does not hide behind an
        // equal number.
        EXPECT_EQ(texts(read_settings(c.contents)), c.expected) << c.what;
    }
}

TEST(SettingsFile, WriteGivesFiveLinesThatReadBackTheSame) {
    SettingsChoice choice = default_settings();
    // The leading 3 is the format, not the number of players, which is the 4 on the second line.
    EXPECT_EQ(write_settings(choice), "3\r\n4\r\nRandom\r\nColor\r\nNo\r\n");
    // Indices count from 0: 2 is "5" among the player counts and "Random B Side" among the
    // wonders, and 0 is "Age" and "Yes".
    choice = {2, 2, 0, 0};
    EXPECT_EQ(write_settings(choice), "3\r\n5\r\nRandom B Side\r\nAge\r\nYes\r\n");
    EXPECT_EQ(read_settings(write_settings(choice)), choice);
}

}  // namespace
}  // namespace karvelon
