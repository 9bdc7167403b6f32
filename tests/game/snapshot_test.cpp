// A snapshot of the whole game: put back, the game goes on exactly as it would have from there,
// the generator included.
#include <gtest/gtest.h>

#include <cerrno>
#include <optional>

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
    // Copies, not references: restore rewrites the live state, and the replay's end would
    // otherwise be compared with itself.
    const GameState first_end = play.game().state();
    const ImageRow first_image = play.game().image(0);

    play.game().restore(taken);
    // A restore that did nothing would leave the finished game in place, and the comparisons after
    // the replay could then pass by themselves, so the step back is checked first.
    EXPECT_FALSE(play.over());
    EXPECT_TRUE(play.game().state() == taken.state);
    EXPECT_EQ(play.game().image(0), taken.image[0]);
    EXPECT_EQ(play.game().image(1), taken.image[1]);
    play.play_to_end();
    EXPECT_TRUE(play.game().state() == first_end);
    EXPECT_EQ(play.game().image(0), first_image);
}

// A file's bytes, or none when it is not there.
std::optional<std::string> contents(const std::filesystem::path& file) {
    // A missing file and an empty one must stay apart, or a restore that left an empty save.txt
    // where none had been would pass.
    if (!std::filesystem::exists(file)) {
        return std::nullopt;
    }
    return read_file(file);
}

TEST(Snapshot, PutsTheSaveFilesBackAsTheyWereWhenItWasTaken) {
    // No save yet, save.txt alone, and both files.
    for (const int turns : {0, 1, 3}) {
        SCOPED_TRACE(testing::Message() << turns << " turns before the snapshot");
        TempFolder folder;
        const auto save = folder.path() / "save.txt";
        const auto previous = folder.path() / "save0.txt";
        Autoplay play(test_catalogue(), 4, 3, folder.path());
        play.start();
        for (int i = 0; i < turns; ++i) {
            play.step();
        }
        const std::optional<std::string> save_before = contents(save);
        const std::optional<std::string> previous_before = contents(previous);

        const Game::Snapshot taken = play.game().snapshot();
        // Two turns, because save0.txt holds the save before the last: the second turn replaces it
        // too. With no save before the snapshot, both files are new and the restore has to remove
        // them.
        play.step();
        play.step();
        ASSERT_NE(contents(save), save_before);
        EXPECT_EQ(play.game().restore(taken), std::nullopt);
        EXPECT_EQ(contents(save), save_before);
        EXPECT_EQ(contents(previous), previous_before);
        // Counts the folder's entries, 0, 1 or 2 by the case, so that a temporary file left behind
        // by the restore fails too.
        EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.path()),
                                std::filesystem::directory_iterator()),
                  (save_before ? 1 : 0) + (previous_before ? 1 : 0));
    }
}

TEST(Snapshot, TouchesNoFileWhenNothingWasSaved) {
    TempFolder folder;
    Autoplay play(test_catalogue(), 4, 3, folder.path());
    play.start();
    play.step();
    int calls = 0;
    play.game().set_file_fault([&](FileCall, const std::filesystem::path&) {
        ++calls;
        return 0;
    });
    const Game::Snapshot taken = play.game().snapshot();
    // Turning the table changes the middle player but saves nothing, so the restore has a state to
    // put back and no file.
    play.game().cmdNext_click();
    EXPECT_EQ(play.game().restore(taken), std::nullopt);
    EXPECT_EQ(calls, 0);
}

TEST(Snapshot, SaysWhichSaveFileCouldNotBePutBack) {
    TempFolder folder;
    Autoplay play(test_catalogue(), 4, 3, folder.path());
    play.start();
    play.step();
    // Returning 0 lets a call through and an errno value fails it; here only the rename reported
    // for save.txt fails.
    const FileFault full_disk = [](FileCall call, const std::filesystem::path& file) {
        return call == FileCall::kRename && file.filename() == "save.txt" ? ENOSPC : 0;
    };
    // A save that the full disk refused changed nothing: nothing need go back.
    play.game().set_file_fault(full_disk);
    Game::Snapshot taken = play.game().snapshot();
    play.step();
    // The fault is still set, so a restore that tried to rename save.txt would return an error.
    EXPECT_EQ(play.game().restore(taken), std::nullopt);

    // The fault is lifted for one turn, so that its save does change save.txt, and set again so
    // that it is the restore that fails.
    play.game().set_file_fault({});
    taken = play.game().snapshot();
    play.step();
    play.game().set_file_fault(full_disk);
    const std::optional<FileError> error = play.game().restore(taken);
    ASSERT_TRUE(error.has_value());
    EXPECT_EQ(error->text(), (folder.path() / "save.txt").string() +
                                 " cannot be written (No space left on device)");
}

}  // namespace
}  // namespace karvelon
