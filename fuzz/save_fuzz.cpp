// Any bytes as save.txt. The loader either refuses them and leaves the game exactly as it was,
// or loads a sound position that then plays to its end through any event a player can cause,
// with no exception, every position sound and no player's coins below 0. Anything else stops
// the run as a finding.
#include <stdlib.h>

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <system_error>

#include "game/autoplay.h"
#include "game/soundness.h"

namespace {

using namespace karvelon;

// Enough for any game to reach its end from a loaded position, refused clicks and reloads
// included.
constexpr int kMostEvents = 1000;

const Catalogue& catalogue() {
    static const Catalogue c = build_catalogue();
    return c;
}

// The folder of the one save file: made once for the run, and removed again when the run ends,
// which libFuzzer does through exit(). In memory where the system has such a folder: every save
// syncs its file to the disk, which would otherwise take most of the run.
class SaveFolder {
  public:
    SaveFolder() {
        std::error_code ec;
        const std::filesystem::path in_memory = "/dev/shm";
        const std::filesystem::path parent = std::filesystem::is_directory(in_memory, ec)
                                                 ? in_memory
                                                 : std::filesystem::temp_directory_path();
        std::string name = (parent / "karvelon-fuzz-XXXXXX").string();
        if (mkdtemp(name.data()) == nullptr) {
            std::perror("karvelon-fuzz");
            std::abort();
        }
        path_ = name;
    }
    ~SaveFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    SaveFolder(const SaveFolder&) = delete;
    SaveFolder& operator=(const SaveFolder&) = delete;
    const std::filesystem::path& path() const { return path_; }

  private:
    std::filesystem::path path_;
};

const std::filesystem::path& folder() {
    static const SaveFolder made;
    return made.path();
}

// A game just started: every input is loaded over it.
const GameState& started() {
    static const GameState state = [] {
        Autoplay play(catalogue(), 4, 1, folder());
        play.start();
        return play.game().state();
    }();
    return state;
}

[[noreturn]] void finding(const std::string& what) {
    std::fprintf(stderr, "finding: %s\n", what.c_str());
    std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const GameState& start = started();
    std::error_code ignored;
    std::filesystem::remove(folder() / kPreviousSaveFile, ignored);
    {
        std::ofstream out(folder() / kSaveFile, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    }

    Autoplay play(catalogue(), 4, 1, folder(), HumanPolicy::kAnyEvent);
    GameState& s = play.game().state();
    s = start;
    play.game().load_game(kSaveFile);
    if (!play.table().messages.empty()) {
        if (!(s == start)) {
            finding("a refused save changed the game");
        }
        return 0;
    }
    for (int event = 0; !play.over(); ++event) {
        if (const std::string fault = position_fault(s, catalogue()); !fault.empty()) {
            finding("an unsound position after " + std::to_string(event) + " events: " + fault);
        }
        for (int p = 0; p < s.num_players; ++p) {
            if (s.coins[static_cast<std::size_t>(p)] < 0) {
                finding("coins below 0 after " + std::to_string(event) + " events");
            }
        }
        if (event == kMostEvents) {
            finding("the game did not end");
        }
        play.step();
    }
    return 0;
}
