// Writes the seeds of the fuzz targets into two folders: the saves that whole seeded games write,
// the rarer moments among them (a free build from the discard pile at the end of an age, the
// human's seventh card) included, one at the loader's length bound and one past it, and settings
// files for every choice of the window's lists with the ways of writing them that the reader
// bears.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>

#include "game/autoplay.h"
#include "windows/settings_file.h"

namespace {

using namespace karvelon;
namespace fs = std::filesystem;

constexpr std::uint64_t kWholeGames = 2;   // seeds whose every save is kept
constexpr std::uint64_t kMostSeeds = 300;  // seeds tried for the rarer moments
constexpr int kEachRareMoment = 3;

void write_file(const fs::path& path, const std::string& text) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << text;
}

int write_saves(const fs::path& into) {
    const Catalogue cat = build_catalogue();
    const fs::path scratch = into / "scratch";
    int saves = 0;
    int age_ends = 0;
    int seventh_cards = 0;
    for (std::uint64_t seed = 1; seed <= kMostSeeds; ++seed) {
        if (seed > kWholeGames && age_ends >= kEachRareMoment && seventh_cards >= kEachRareMoment) {
            break;
        }
        for (int players = kMinPlayersInGame; players <= kMaxPlayersInGame; ++players) {
            fs::create_directories(scratch);
            Autoplay play(cat, players, seed, scratch,
                          seed % 2 == 0 ? HumanPolicy::kBuildFirst : HumanPolicy::kWonderFirst);
            play.start();
            while (play.step()) {
                const GameState& s = play.game().state();
                const bool age_end = s.phase == kPhaseFreeBuild && s.packs[0][0] == kEnd;
                const bool seventh = play.game().get_babylon_pack() >= 0;
                if (seed <= kWholeGames || (age_end && age_ends < kEachRareMoment) ||
                    (seventh && seventh_cards < kEachRareMoment)) {
                    age_ends += age_end ? 1 : 0;
                    seventh_cards += seventh ? 1 : 0;
                    fs::copy_file(scratch / kSaveFile,
                                  into / ("save-" + std::to_string(++saves) + ".txt"),
                                  fs::copy_options::overwrite_existing);
                }
            }
            fs::remove_all(scratch);
        }
    }
    // The longest file the loader reads, and one byte more, which it refuses unread.
    std::ifstream last(into / ("save-" + std::to_string(saves) + ".txt"), std::ios::binary);
    const std::string text{std::istreambuf_iterator<char>(last), {}};
    for (const std::size_t length : {kSaveFileLimit, kSaveFileLimit + 1}) {
        write_file(into / ("save-" + std::to_string(++saves) + ".txt"),
                   text + std::string(length - text.size(), '\n'));
    }
    return saves;
}

int write_settings_files(const fs::path& into) {
    std::set<std::string> files{" 3 \r\n4\r\nRandom\r\nColor\r\nNo\r\n",
                                "3\n5\nRandom B Side\nAge\nYes",
                                "2\r\n5\r\nRandom\r\nAge\r\nYes\r\n",
                                "3,7,Random A Side\r\nColor\r\n", "3\r\n9\r\nsome side\r\n"};
    SettingsChoice choice{};
    for (choice[0] = 0; choice[0] < 5; ++choice[0]) {
        for (choice[1] = 0; choice[1] < 3; ++choice[1]) {
            for (choice[2] = 0; choice[2] < 2; ++choice[2]) {
                for (choice[3] = 0; choice[3] < 2; ++choice[3]) {
                    files.insert(write_settings(choice));
                }
            }
        }
    }
    int n = 0;
    for (const std::string& file : files) {
        write_file(into / ("settings-" + std::to_string(++n) + ".txt"), file);
    }
    return n;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s SAVE_SEEDS_FOLDER SETTINGS_SEEDS_FOLDER\n", argv[0]);
        return 2;
    }
    const fs::path saves = argv[1];
    const fs::path settings = argv[2];
    fs::create_directories(saves);
    fs::create_directories(settings);
    const int n = write_saves(saves);
    const int m = write_settings_files(settings);
    std::printf("%d saves in %s, %d settings files in %s\n", n, saves.c_str(), m, settings.c_str());
    return 0;
}
