// Game: the main window, the table the whole game is played on. It owns the game and is the
// game's Table; each event of the window becomes a call of the game, guarded, so that nothing a
// person does can end the program or leave half an action behind.
#pragma once

#include <QMainWindow>
#include <array>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "game/game.h"
#include "platform/message_boxes.h"
#include "platform/pictures.h"
#include "table_window/pack_strip.h"
#include "table_window/table_places.h"
#include "table_window/table_seams.h"

class QComboBox;
class QLabel;

namespace karvelon {

class CardDetail;
class CardImage;
class GameLog;
class PlayerPanel;

class GameWindow : public QMainWindow, private Table {
    Q_OBJECT

  public:
    // The pictures and the catalogue stay owned by the caller and must outlive the window.
    // `random` is the game's generator and `folder` the folder of the saved games.
    GameWindow(const LoadedCards& cards, Random random, std::filesystem::path folder,
               QWidget* parent = nullptr);
    ~GameWindow() override;

    // The other windows plug in here; they must outlive the window. Null puts back the
    // stand-ins: the default settings, and no discard pile.
    void set_settings_source(SettingsSource* source);
    void set_discard_pile(DiscardPileView* pile);
    void set_message_boxes(MessageBoxes* boxes);
    // What ending the program does; by default, and when `end` is empty, the event loop ends
    // with status 0.
    void set_program_end(std::function<void()> end);

    // The start-up's part after the pictures: the players named and the first game dealt.
    void start();

    Game& game() { return game_; }
    // The client area, on which the controls are placed in twips.
    QWidget* table() const { return table_; }

    // For the settings window and the discard-pile window.
    void mnuNew_click();
    // The pointer over an image showing `card`, as CardImage::mouse_moved gives it: the card's
    // detail while the pointer is on the image, the right and bottom edges included.
    void imgMouseMove(int card, double x, double y, double width, double height);
    void take_free_build(int position);
    void give_up_free_build();

  protected:
    void closeEvent(QCloseEvent* event) override;

  private:
    // Table.
    void log_line(std::string_view line) override;
    void clear_log() override;
    void set_discard_label(std::string_view text) override;
    void set_age_label(std::string_view text) override;
    void set_detail_visible(bool visible) override;
    void set_wonder_lines(std::span<const std::string> lines, int selected) override;
    void show_wonder(WonderId wonder) override;
    void show_packs() override;
    void refresh_screen() override;
    Settings settings() override;
    Action chosen_action() override;
    int chosen_payment(int slot) override;
    void show_message(std::string_view text) override;
    bool ask_yes_no(std::string_view text) override;
    void open_discard_pile(std::string_view caption) override;
    void hide_discard_pile() override;
    void end_program() override;

    void build_menu();
    void build_controls();
    // The panels, lblAge and the stage counts of cmbWonder, drawn from the game as it stands.
    void draw_panels();
    void key_down(int key);
    void end_now();

    // What the screen shows beyond the panels and the strip, which are drawn from the game.
    struct Screen {
        QString discard_label;
        QStringList wonder_lines;
        int wonder_line;
        int wonder_shown;
        bool detail_visible;
        PackStrip::Choices choices;
    };
    Screen screen() const;
    // Whether an event may run now; if so, it is the one running until it ends.
    bool begin_event();
    // Runs one event's call of the game. Should it throw, the game and the screen go back to
    // where they stood when the event began and one message says what failed.
    template <typename Call>
    void guarded(Call&& call);
    void recover(const Game::Snapshot& game, const Screen& screen, const QString& what);
    // The guard of a handler that only shows (a hover): it changes no game state, so nothing is
    // taken to put back, and a fault gives the one message all the same.
    template <typename Call>
    void guarded_display(Call&& call);
    // `unsaved`, when not empty, says which save file could not be put back.
    void report_fault(const QString& what, const QString& unsaved = {});

    const LoadedCards& cards_;
    DefaultSettings default_settings_;
    NoDiscardPile no_pile_;
    MessageBoxes default_boxes_;
    SettingsSource* settings_ = &default_settings_;
    DiscardPileView* pile_ = &no_pile_;
    MessageBoxes* boxes_ = &default_boxes_;
    std::function<void()> end_program_;
    Game game_;

    QWidget* table_;
    PackStrip* strip_;
    std::array<PlayerPanel*, kPanels> panels_{};
    std::unique_ptr<CardDetail> detail_;
    GameLog* log_;
    QLabel* age_;
    QLabel* discard_;
    QComboBox* wonder_list_;
    CardImage* wonder_image_;

    bool in_event_ = false;
    bool ending_ = false;
};

}  // namespace karvelon
