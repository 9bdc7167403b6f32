// A snapshot of the whole game: put back, the game goes on exactly as it would have from there,
// the generator included.
#include <gtest/gtest.h>

#include "game/autoplay.h"
#include "game/position.h"

namespace karvelon {
namespace {

TEST(Snapshot, RestoredGamePlaysOnAsFromTheMomentItWasTaken) {
    TempFolder folder;
    Autoplay play(test_catalogue(), 5, 7, folder.path());
    play.start();
    for (int i = 0; i < 4; ++i) {
        play.step();
    }
    const Game::Snapshot taken = play.game().snapshot();
    play.play_to_end();
    // The game ended only after the snapshot; the next game's deal draws from the generator.
    ASSERT_TRUE(play.over());
    const GameState first_end = play.game().state();
    const ImageRow first_image = play.game().image(0);

    play.game().restore(taken);
    EXPECT_FALSE(play.over());
    EXPECT_TRUE(play.game().state() == taken.state);
    EXPECT_EQ(play.game().image(0), taken.image[0]);
    EXPECT_EQ(play.game().image(1), taken.image[1]);
    play.play_to_end();
    EXPECT_TRUE(play.game().state() == first_end);
    EXPECT_EQ(play.game().image(0), first_image);
}

}  // namespace
}  // namespace karvelon
