// The saved game: save.txt holds row 0 of the game-state image, one integer per line, and the
// save before it is kept as save0.txt. Both are replaced atomically, and a file is loaded only
// once all of it has been found sound.
#include <charconv>
#include <fstream>
#include <span>
#include <string>
#include <system_error>
#include <vector>

#include "game/game.h"

namespace karvelon {

namespace fs = std::filesystem;

namespace {

constexpr int kImageRow = 0;
constexpr std::string_view kTempSuffix = ".tmp";

fs::path temp_path(const fs::path& target) {
    fs::path temp = target;
    temp += kTempSuffix;
    return temp;
}

// Puts `text` in place of `target` in one step: a crash leaves either the old file or the new.
bool write_atomically(const fs::path& target, std::string_view text) {
    const fs::path temp = temp_path(target);
    std::error_code ec;
    {
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        if (!out) {
            return false;
        }
        out.write(text.data(), static_cast<std::streamsize>(text.size()));
        out.flush();
        out.close();
        if (!out) {
            fs::remove(temp, ec);
            return false;
        }
    }
    fs::rename(temp, target, ec);
    if (ec) {
        fs::remove(temp, ec);
        return false;
    }
    return true;
}

// Puts a copy of `from` in place of `to` in one step. save.txt is only ever replaced, never
// written over, so a second link to it is as good as a copy and spares writing the data again.
bool copy_atomically(const fs::path& from, const fs::path& to) {
    const fs::path temp = temp_path(to);
    std::error_code ec;
    fs::remove(temp, ec);
    fs::create_hard_link(from, temp, ec);
    if (ec) {
        fs::copy_file(from, temp, fs::copy_options::overwrite_existing, ec);
    }
    if (!ec) {
        fs::rename(temp, to, ec);
    }
    if (ec) {
        fs::remove(temp, ec);
        return false;
    }
    return true;
}

enum class LineValue { kNumber, kBlank, kNotANumber, kOutOfRange };

// One item of a save file: a decimal integer of 16 bits, blanks around it allowed.
LineValue parse_line(std::string_view line, std::int16_t& value) {
    constexpr std::string_view kBlanks = " \t\r";
    const std::size_t first = line.find_first_not_of(kBlanks);
    if (first == std::string_view::npos) {
        return LineValue::kBlank;
    }
    line = line.substr(first, line.find_last_not_of(kBlanks) - first + 1);
    bool negative = false;
    if (line.front() == '-' || line.front() == '+') {
        negative = line.front() == '-';
        line.remove_prefix(1);
    }
    if (line.empty()) {
        return LineValue::kNotANumber;
    }
    long magnitude = 0;
    for (const char c : line) {
        if (c < '0' || c > '9') {
            return LineValue::kNotANumber;
        }
        if (magnitude <= 32768) {
            magnitude = magnitude * 10 + (c - '0');
        }
    }
    const long number = negative ? -magnitude : magnitude;
    if (number < -32768 || number > 32767) {
        return LineValue::kOutOfRange;
    }
    value = static_cast<std::int16_t>(number);
    return LineValue::kNumber;
}

// The length of the image that `items` holds for a game of `n` players, or 0 when the items do
// not make a sound game of n players: a length beyond its table, a list without its end mark, a
// card id outside the catalogue, a value no game can reach, another stored player count, or too
// few items.
int sound_image_length(std::span<const std::int16_t> items, int n, const Catalogue& cat) {
    const int available = static_cast<int>(items.size());
    int k = 0;
    const auto next = [&](int low, int high, int& value) {
        if (k >= available) {
            return false;
        }
        value = items[static_cast<std::size_t>(k++)];
        return value >= low && value <= high;
    };
    const auto list = [&](int capacity) {
        int length = 0;
        if (!next(0, capacity - 1, length) || k + length >= available) {
            return false;
        }
        for (int j = 0; j < length; ++j) {
            const int id = items[static_cast<std::size_t>(k + j)];
            if (id < 0 || id >= kNumCatalogued) {
                return false;
            }
        }
        if (items[static_cast<std::size_t>(k + length)] != kEnd) {
            return false;
        }
        k += length + 1;
        return true;
    };

    int value = 0;
    for (int p = 0; p < n; ++p) {
        if (!list(kPickSlots) || !list(kPackSlots)) {
            return 0;
        }
        for (int slot = 0; slot < kStoredTokens; ++slot) {
            // A conflict result: a defeat, nothing yet, or the points of a victory.
            if (!next(-1, 5, value)) {
                return 0;
            }
        }
        int wonder = 0;
        if (!next(0, cat.num_wonders - 1, wonder) ||
            !next(0, cat.wonder_stages[static_cast<std::size_t>(wonder)], value) ||
            !next(0, 32767, value)) {
            return 0;
        }
    }
    if (!list(kDiscardSlots) || !next(n, n, value)) {
        return 0;
    }
    // The turn saves only in ages 1 to 3: after the last conflicts the game ends or starts anew.
    if (!next(1, kLastAge, value) || !next(0, n - 1, value) || !next(0, 1, value)) {
        return 0;
    }
    return k;
}

// The player count of the game that `items` holds, or 0 when there is none to be sure of. A
// save of any count ends exactly where its image ends, which no other count can match; extra
// items after an image are ignored only for the count in play.
int saved_player_count(std::span<const std::int16_t> items, int current, const Catalogue& cat) {
    const int available = static_cast<int>(items.size());
    int exact = 0;
    int exact_matches = 0;
    for (int n = kMinPlayersInGame; n <= kMaxPlayersInGame; ++n) {
        const int length = sound_image_length(items, n, cat);
        if (length > 0 && length == available) {
            if (n == current) {
                return n;
            }
            exact = n;
            ++exact_matches;
        }
    }
    if (exact_matches == 1) {
        return exact;
    }
    if (exact_matches == 0 && current >= kMinPlayersInGame && current <= kMaxPlayersInGame &&
        sound_image_length(items, current, cat) > 0) {
        return current;
    }
    return 0;
}

}  // namespace

void Game::save_game() {
    const fs::path save = folder_ / kSaveFile;
    const fs::path previous = folder_ / kPreviousSaveFile;
    std::error_code ec;
    const bool kept = !fs::exists(save, ec) || copy_atomically(save, previous);

    const int k = copy_game_state(kImageRow);
    const ImageRow& g = game_state_[kImageRow];
    std::string text;
    text.resize(static_cast<std::size_t>(k) * 8);  // "-32768\r\n" is the longest line
    char* out = text.data();
    for (int i = 0; i < k; ++i) {
        out = std::to_chars(out, text.data() + text.size(), g[static_cast<std::size_t>(i)]).ptr;
        *out++ = '\r';
        *out++ = '\n';
    }
    text.resize(static_cast<std::size_t>(out - text.data()));
    const bool written = write_atomically(save, text);

    if (!written) {
        table_.show_message(
            concat("The game could not be saved: ", save.string(), " cannot be written."));
    } else if (!kept) {
        table_.show_message(concat("The previous save could not be kept: ", previous.string(),
                                   " cannot be written."));
    }
}

void Game::load_game(std::string_view file) {
    const fs::path path = folder_ / file;
    const auto refuse = [&](std::string_view reason) {
        table_.show_message(concat("Cannot load ", file, ": ", reason));
    };

    std::error_code ec;
    if (!fs::is_regular_file(path, ec)) {
        refuse(fs::exists(path, ec) ? "it is not a file." : "the file does not exist.");
        return;
    }
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        refuse("the file cannot be read.");
        return;
    }
    // Read apart from row 0, so that a refused file leaves the image of the last save in place.
    std::vector<std::int16_t> items;
    items.reserve(1024);
    std::string line;
    // Blank lines are borne at the end of the file only, where an editor may have left them.
    int blank_line = 0;
    int line_number = 0;
    while (static_cast<int>(items.size()) < kImageCapacity && std::getline(in, line)) {
        ++line_number;
        std::int16_t value = 0;
        const LineValue read = parse_line(line, value);
        if (read == LineValue::kBlank) {
            blank_line = blank_line == 0 ? line_number : blank_line;
            continue;
        }
        if (read == LineValue::kNumber && blank_line != 0) {
            refuse(concat("line ", blank_line, " is not a whole number."));
            return;
        }
        switch (read) {
            case LineValue::kNumber:
                items.push_back(value);
                break;
            case LineValue::kNotANumber:
                refuse(concat("line ", line_number, " is not a whole number."));
                return;
            case LineValue::kOutOfRange:
                refuse(concat("line ", line_number, " is out of range."));
                return;
            case LineValue::kBlank:
                break;
        }
    }
    if (in.bad()) {
        refuse("the file cannot be read.");
        return;
    }
    const int n = saved_player_count(items, s_.num_players, cat_);
    if (n == 0) {
        refuse("the file does not hold a whole saved game.");
        return;
    }

    table_.clear_log();
    std::copy(items.begin(), items.end(), game_state_[kImageRow].begin());
    // The image's per-player part is read over the count it was written for. The variables the
    // image leaves alone must still name players of the loaded game.
    s_.num_players = static_cast<std::int16_t>(n);
    if (s_.middle_player >= n) {
        s_.middle_player = 0;
    }
    if (s_.delayed_halik >= n) {
        s_.delayed_halik = -1;
    }
    restore_game_state(kImageRow);
    // A free build pending in the game left behind is gone with it.
    if (s_.phase == kPhaseFreeBuild) {
        table_.hide_discard_pile();
    }
    s_.phase = kPhaseNormal;
    // Rebuilt because the loaded game may have other boards or another count.
    show_wonder_lines();

    refresh_screen();
    show_packs();
    make_ai_selections();
    update_discard_counts();
    table_.show_wonder(s_.player_wonder[0]);
}

}  // namespace karvelon
