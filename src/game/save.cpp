// The saved game: save.txt holds row 0 of the game-state image, one integer per line, and the
// save before it is kept as save0.txt. Both are replaced whole, and a file is loaded only once
// all of it has been found sound.
#include <algorithm>
#include <charconv>
#include <span>
#include <string>
#include <vector>

#include "game/game.h"
#include "game/image.h"
#include "game/soundness.h"

namespace karvelon {

namespace fs = std::filesystem;

namespace {

constexpr int kImageRow = 0;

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

// The position that a save's items hold, or why they hold none.
struct SavedGame {
    GameState position;
    std::string fault;
};

// Reads the items over each player count in turn, into a copy of `current` so that the state
// outside the image stays. A save of any count ends exactly where its image ends, which no other
// count can match; extra items after an image are borne only for the count in play. Of the
// counts that line up, only a sound position is taken. When none is sound, the fault named is
// one found under a count whose image ends where the file does, the count the file stores: a
// reading under the count in play that leaves items over lines up by chance only.
SavedGame read_saved_game(std::span<const std::int16_t> items, const GameState& current,
                          const Catalogue& cat) {
    const int available = static_cast<int>(items.size());
    SavedGame exact;
    int exact_matches = 0;
    SavedGame longer;
    std::string fault;
    bool fault_exact = false;
    for (int n = kMinPlayersInGame; n <= kMaxPlayersInGame; ++n) {
        const int length = image_length(items, n);
        if (length == 0 || (length != available && n != current.num_players)) {
            continue;
        }
        SavedGame read{current, {}};
        read.position.num_players = static_cast<std::int16_t>(n);
        read_image(items, read.position);
        read.fault = position_fault(read.position, cat);
        if (!read.fault.empty()) {
            const bool is_exact = length == available;
            if (fault.empty() || (is_exact && !fault_exact) ||
                (is_exact == fault_exact && n == current.num_players)) {
                fault = read.fault;
                fault_exact = is_exact;
            }
        } else if (length != available) {
            longer = std::move(read);
        } else if (n == current.num_players) {
            return read;
        } else {
            exact = std::move(read);
            ++exact_matches;
        }
    }
    if (exact_matches == 1) {
        return exact;
    }
    if (exact_matches == 0 && longer.position.num_players != 0) {
        return longer;
    }
    return {{}, fault.empty() ? "the file does not hold a whole saved game." : fault};
}

// Whether two positions are one game at one moment: every item of their images alike, but the
// built cards in any order, since the panels sort them after the save.
bool same_position(const GameState& a, const GameState& b) {
    const auto same_list = [](const auto& x, const auto& y, bool any_order) {
        auto u = x;
        auto v = y;
        const int n = list_length(ConstList(u));
        if (n != list_length(ConstList(v))) {
            return false;
        }
        if (any_order) {
            std::sort(u.begin(), u.begin() + n);
            std::sort(v.begin(), v.begin() + n);
        }
        return std::equal(u.begin(), u.begin() + n, v.begin());
    };
    if (a.num_players != b.num_players || a.current_age != b.current_age ||
        a.human_pack != b.human_pack || a.free_build_used != b.free_build_used ||
        !same_list(a.discards, b.discards, false)) {
        return false;
    }
    for (int p = 0; p < a.num_players; ++p) {
        const auto i = static_cast<std::size_t>(p);
        if (!same_list(a.picks[i], b.picks[i], true) || !same_list(a.packs[i], b.packs[i], false) ||
            !std::equal(a.military_tokens[i].begin(), a.military_tokens[i].begin() + kStoredTokens,
                        b.military_tokens[i].begin()) ||
            a.player_wonder[i] != b.player_wonder[i] ||
            a.wonder_stages_built[i] != b.wonder_stages_built[i] || a.coins[i] != b.coins[i]) {
            return false;
        }
    }
    return true;
}

}  // namespace

void Game::keep_saves() {
    const std::shared_ptr<KeptSaves> kept = keeping_.lock();
    if (kept == nullptr || kept->taken) {
        return;
    }
    kept->save = keep_file(folder_ / kSaveFile);
    kept->previous = keep_file(folder_ / kPreviousSaveFile);
    kept->taken = true;
}

Game::KeptFile Game::keep_file(const fs::path& path) const {
    FileContents file = read_whole_file(path, kSaveFileLimit, file_fault_);
    if (file.fault == ReadFault::kMissing) {
        return {true, std::nullopt};
    }
    // What the game cannot read is no save of its own; a save puts its own in its place.
    if (file.fault != ReadFault::kNone || file.size > kSaveFileLimit) {
        return {};
    }
    return {true, std::move(file.bytes)};
}

std::optional<FileError> Game::put_back_saves(const KeptSaves& kept) const {
    if (!kept.taken) {
        return std::nullopt;
    }
    std::optional<FileError> first;
    const auto put_back = [&](std::string_view name, const KeptFile& file) {
        const fs::path path = folder_ / name;
        if (!file.known) {
            return;
        }
        // A save that failed left the file as it was, and a full disk need not say so again.
        if (const KeptFile now = keep_file(path); now.known && now.bytes == file.bytes) {
            return;
        }
        std::optional<FileError> fault = file.bytes ? replace_file(path, *file.bytes, file_fault_)
                                                    : remove_file(path, file_fault_);
        if (fault && !first) {
            first = std::move(fault);
        }
    };
    put_back(kSaveFile, kept.save);
    put_back(kPreviousSaveFile, kept.previous);
    return first;
}

void Game::save_game() {
    const fs::path save = folder_ / kSaveFile;
    const fs::path previous = folder_ / kPreviousSaveFile;
    keep_saves();
    const std::optional<FileError> kept = keep_copy(save, previous, kSaveFileLimit, file_fault_);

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
    const std::optional<FileError> written = replace_file(save, text, file_fault_);

    if (!written && !kept) {
        save_fault_told_ = false;
        return;
    }
    if (save_fault_told_) {
        return;
    }
    if (written) {
        table_.show_message(concat("The game could not be saved: ", written->text(), "."));
    } else {
        table_.show_message(concat("The previous save could not be kept: ", kept->text(), "."));
    }
    save_fault_told_ = true;
}

void Game::load_game(std::string_view file) {
    const fs::path path = folder_ / file;
    const auto refuse = [&](std::string_view reason) {
        table_.show_message(concat("Cannot load ", file, ": ", reason));
    };

    const FileContents in = read_whole_file(path, kSaveFileLimit, file_fault_);
    switch (in.fault) {
        case ReadFault::kNone:
            break;
        case ReadFault::kMissing:
            refuse("the file does not exist.");
            return;
        case ReadFault::kNotAFile:
            refuse("it is not a file.");
            return;
        case ReadFault::kUnreadable:
            refuse(concat("the file cannot be read (", in.reason, ")."));
            return;
    }
    if (in.size > kSaveFileLimit) {
        refuse(concat("the file is ", in.size, " bytes long; no saved game is longer than ",
                      kSaveFileLimit, " bytes."));
        return;
    }
    // Read apart from row 0, so that a refused file leaves the image of the last save in place.
    std::vector<std::int16_t> items;
    items.reserve(1024);
    std::string_view rest = in.bytes;
    // Blank lines are borne at the end of the file only, where an editor may have left them.
    int blank_line = 0;
    int line_number = 0;
    while (static_cast<int>(items.size()) < kImageCapacity && !rest.empty()) {
        const std::size_t end = rest.find('\n');
        const std::string_view line = rest.substr(0, end);
        rest.remove_prefix(end == std::string_view::npos ? rest.size() : end + 1);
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
    SavedGame saved = read_saved_game(items, s_, cat_);
    if (!saved.fault.empty()) {
        refuse(saved.fault);
        return;
    }
    GameState& loaded = saved.position;
    const int n = loaded.num_players;

    table_.clear_log();
    std::copy(items.begin(), items.end(), game_state_[kImageRow].begin());
    // The variables the image leaves alone must still name players of the loaded game.
    if (loaded.middle_player >= n) {
        loaded.middle_player = 0;
    }
    // A free build that waits over the human's seventh card, or that the human is choosing now,
    // belongs to the position the game is in: it stays only when that very position is loaded
    // (R right after the turn). A position whose packs are all used up is the one moment when
    // the human's free build at the end of an age is still to come, so it is offered again.
    const bool same = same_position(loaded, s_);
    if (!same) {
        loaded.delayed_halik = -1;
    }
    const bool was_choosing = s_.phase == kPhaseFreeBuild;
    const bool choosing = loaded.packs_used_up() || (same && was_choosing);
    s_ = std::move(loaded);
    s_.phase = kPhaseNormal;
    if (was_choosing && !choosing) {
        table_.hide_discard_pile();
    }
    // Rebuilt because the loaded game may have other boards or another count.
    show_wonder_lines();

    refresh_screen();
    show_packs();
    make_ai_selections();
    update_discard_counts();
    table_.show_wonder(s_.player_wonder[0]);
    if (choosing) {
        open_free_build();
    }
}

}  // namespace karvelon
