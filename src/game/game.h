// The whole game: its state, its rules and its computer opponents, played through the Table seam.
#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "catalogue/catalogue.h"
#include "game/files.h"
#include "game/game_state.h"
#include "game/named_cards.h"
#include "game/payment_solution.h"
#include "game/table.h"
#include "game/text.h"
#include "lists/random.h"

namespace karvelon {

inline constexpr int kImageCapacity = 10001;
using ImageRow = std::array<std::int16_t, kImageCapacity>;

inline constexpr std::string_view kSaveFile = "save.txt";
inline constexpr std::string_view kPreviousSaveFile = "save0.txt";
// The largest image the tables allow: seven players, each with 30 built cards and 8 in a pack,
// and 500 cards on the discard pile; 863 items.
inline constexpr int kLargestImage =
    kMaxPlayersInGame * (kPickSlots + kPackSlots + kStoredTokens + 5) + kDiscardSlots + 5;
// That image with every item on the longest line the format allows, a blank each side of the
// widest number (" -32768 \r\n", 10 bytes): no save is longer, and a longer file is refused
// unread.
inline constexpr std::size_t kSaveFileLimit = kLargestImage * 10;
// The discard-pile window's caption while it waits for the human's free build.
inline constexpr std::string_view kFreeBuildCaption = "Choose a card to build for free";

class Game {
  public:
    // `folder` is the program's folder, where the saved games live.
    Game(const Catalogue& catalogue, Table& table, Random random, std::filesystem::path folder);

    const Catalogue& catalogue() const { return cat_; }
    GameState& state() { return s_; }
    const GameState& state() const { return s_; }
    const std::filesystem::path& folder() const { return folder_; }
    // True once the player has chosen to end the program; the game then does nothing more.
    bool ended() const { return ended_; }

    // What save.txt and save0.txt held when a snapshot was taken. Read at the first save after
    // it, so that an event that saves nothing reads nothing.
    struct KeptFile {
        bool known = false;                // false: not the game's to put back (unreadable)
        std::optional<std::string> bytes;  // none: the file was not there
    };
    struct KeptSaves {
        bool taken = false;
        KeptFile save;
        KeptFile previous;
    };
    // The whole game as one value, to put back when an event fails half-way: the state, both
    // image rows, the generator, the ended flag, and the save files as the event found them.
    struct Snapshot {
        GameState state;
        std::array<ImageRow, 2> image;
        Random random;
        bool ended;
        std::shared_ptr<KeptSaves> saves;
    };
    // The save files are kept for the latest snapshot, while it lives.
    Snapshot snapshot() {
        auto saves = std::make_shared<KeptSaves>();
        keeping_ = saves;
        return {s_, game_state_, random_, ended_, std::move(saves)};
    }
    // Puts the game back, and the save files when a save since the snapshot changed them; says
    // which file could not be put back, if one could not.
    std::optional<FileError> restore(const Snapshot& snapshot) {
        s_ = snapshot.state;
        game_state_ = snapshot.image;
        random_ = snapshot.random;
        ended_ = snapshot.ended;
        keeping_.reset();
        return put_back_saves(*snapshot.saves);
    }
    // Tests fail the reading and writing of the save files through this.
    void set_file_fault(FileFault fault) { file_fault_ = std::move(fault); }

    // Start-up, a new game and the log.
    void start();  // init_players, then new_game
    void init_players();
    void new_game();
    void assign_wonders();
    void append(std::string_view line);

    // Dealing.
    void deal_cards();

    // The turn: a click on slot `index` of the human's pack (-1: the human makes no move).
    void imgDraft_click(int index);
    int get_babylon_pack() const;
    // The discard-pile window: the human takes the card at `position` of the pile, or closes
    // the window without taking one.
    void take_free_build(int position);
    void give_up_free_build();

    // Carrying out a move.
    void play_selection(int player);
    void add_card_to_picks(int player, CardId card);
    int is_duplicate(int player, CardId card) const;
    void discard_card(int pack, int slot);
    void update_discard_counts();

    // Payment search and payment.
    int get_payment_solutions(Solutions& solutions, int player, int stage, int target);
    int find_card_in_picks(int player, CardId card) const;
    std::string format_solution(const PaymentSolution& solution) const;
    void apply_payment(Solutions& list, int length, int player);

    // Ages and conflicts.
    int get_shields(int player) const;
    int count_military_tokens(int player) const;
    void next_age();

    // Scoring. Only the guild copy of the Statue of Zeus side B touches the state, and it puts
    // back what it touched.
    double get_total_score(int player);
    int get_civilian_score(int player) const;
    double get_science_score(int player) const;
    int get_military_score(int player) const;
    int get_commerce_score(int player) const;
    int get_guild_score(int player);
    int count_guild_points(int player) const;
    int get_wonder_score(int player) const;
    int count_color(int player, std::string_view color) const;
    int count_color(int player, Color color) const;

    // End of game.
    void end_game();

    // Computer opponents.
    void make_ai_selections();
    double evaluate_position(int player);

    // Game-state image and saved game.
    int copy_game_state(int row);
    int restore_game_state(int row);
    const ImageRow& image(int row) const { return game_state_[static_cast<std::size_t>(row)]; }
    void save_game();
    void load_game(std::string_view file);

    // The redraws: the rules' own part of them, then the screen's.
    void refresh_screen();
    void show_packs();
    // The buttons that turn the table by one player: the next or the previous one in the middle.
    void cmdNext_click();
    void cmdPrev_click();

  private:
    // A log line joined from its parts; nothing is even joined during a computer's trial.
    template <typename... Parts>
    void log(const Parts&... parts) {
        if (s_.ai_mode == 0) {
            append(concat(parts...));
        }
    }
    // cmbWonder: one line per player with the stages built, the human's line chosen.
    void show_wonder_lines();
    // Ends the program at the player's request: nothing more of the game runs.
    void end_program();
    // Ends the age that the turn left open for the human's free build; false once the program
    // ends.
    bool end_age_after_free_build();
    // Opens the discard-pile window for the human's free build.
    void open_free_build();
    // The save files as they stand, for the snapshot that wants them, before a save changes them.
    void keep_saves();
    KeptFile keep_file(const std::filesystem::path& path) const;
    std::optional<FileError> put_back_saves(const KeptSaves& kept) const;

    const Catalogue& cat_;
    Table& table_;
    Random random_;
    std::filesystem::path folder_;
    GameState s_;
    const NamedCards named_{cat_};
    std::array<ImageRow, 2> game_state_{};
    bool ended_ = false;
    FileFault file_fault_;
    std::weak_ptr<KeptSaves> keeping_;
    // A failed save is told once, and again only after a save has succeeded since: a folder that
    // cannot be written would otherwise bring a message after every turn.
    bool save_fault_told_ = false;
    // The turn's own scratch lists of solutions, kept to spare the trials a 16 KB table each.
    Solutions move_solutions_{};
    Solutions click_solutions_{};
};

double science_points(const std::array<int, 3>& counts);

}  // namespace karvelon
