// The main window: its controls, the game's calls to the screen, and the window's events.
#include "table_window/game_window.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QCoreApplication>
#include <QLabel>
#include <QLayout>
#include <QMenuBar>
#include <QPalette>
#include <QPushButton>
#include <optional>

#include "platform/card_image.h"
#include "platform/fonts.h"
#include "platform/qt_strings.h"
#include "platform/twips.h"
#include "table_window/card_detail.h"
#include "table_window/game_log.h"
#include "table_window/key_preview.h"
#include "table_window/link_label.h"
#include "table_window/pack_strip.h"
#include "table_window/plain_label.h"
#include "table_window/player_panel.h"
#include "table_window/table_texts.h"

namespace karvelon {

namespace {

const QColor kFelt(0x1d, 0x5e, 0x3a);
const QColor kChalk(0xf4, 0xee, 0xd8);

QString shown_text(std::string_view text) {
    return QString::fromStdString(with_line_breaks(text));
}

QLabel* make_slab_label(const char* name, Place place, QWidget* parent) {
    QLabel* label = make_label(name, place, parent);
    label->setFont(slab_font(12, true));
    return label;
}

QPushButton* make_button(const char* name, const char* caption, Place place, QWidget* parent) {
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(name);
    button->setGeometry(pixels(place));
    return button;
}

}  // namespace

// The game receives *this as its Table while log_, strip_ and the other control pointers are still
// unset; build_controls() sets them in the body. A Table call before that would go through an
// unset pointer, so play begins in start() and not here.
GameWindow::GameWindow(const LoadedCards& cards, Random random, std::filesystem::path folder,
                       QWidget* parent)
    : QMainWindow(parent),
      cards_(cards),
      game_(cards.catalogue, *this, random, std::move(folder)),
      table_(new QWidget(this)) {
    setObjectName("Game");
    setWindowTitle("Karvelon");

    table_->setObjectName("table");
    QPalette felt = table_->palette();
    felt.setColor(QPalette::Window, kFelt);
    felt.setColor(QPalette::WindowText, kChalk);
    table_->setPalette(felt);
    table_->setAutoFillBackground(true);
    table_->setFont(sans_font(8.25));
    // The controls sit at fixed places, so the table keeps its size, and the window with it.
    table_->setFixedSize(pixels(kTableArea).size());
    setCentralWidget(table_);
    // The pack and the panels show small pictures at one size; they are decoded on a few
    // threads while the table is made, the first game dealt and every turn played.
    const qreal ratio = devicePixelRatioF();
    // Pictures are prepared in device pixels, so the logical size is multiplied by the screen's
    // ratio: a place of 100 by 150 pixels at a ratio of 1.5 asks for 150 by 225.
    const QSize card = pixels(draft_place(0)).size() * ratio;
    cards_.pictures.prepare_card_pictures(std::span(&card, 1), ratio);
    build_controls();
    build_menu();
    // The layout holds the window at its size hint, which follows from the fixed table and the
    // menu bar, so it cannot be resized by hand.
    layout()->setSizeConstraint(QLayout::SetFixedSize);

    // The preview is a child of the window and is deleted with it. It reports a key before the
    // focused control gets it, so the shortcuts work while a list has the focus.
    connect(new KeyPreview(this), &KeyPreview::key_down, this, &GameWindow::key_down);
}

// Defined here because detail_ is a unique_ptr to CardDetail, which the header only declares;
// deleting it needs the full type.
GameWindow::~GameWindow() = default;

void GameWindow::build_controls() {
    // Made from the bottom up: each control covers those made before it where places overlap.
    wonder_image_ = new CardImage("imgWonder", pixels(kWonderImage), table_);
    // The handler reads detail_ when the pointer moves, not when it is connected, so it may be set
    // up before detail_ is made further down.
    connect(wonder_image_, &CardImage::mouse_moved, this, [this] {
        guarded_display([this] {
            if (wonder_image_->tag() != CardImage::kNoTag) {
                detail_->show_wonder(static_cast<WonderId>(wonder_image_->tag()));
            }
        });
    });
    wonder_list_ = new QComboBox(table_);
    wonder_list_->setObjectName("cmbWonder");
    wonder_list_->setGeometry(pixels(kWonderList));
    // QComboBox emits activated only for a choice made by the user. Filling the list or setting
    // its index from set_wonder_lines() or recover() therefore does not start an event here.
    connect(wonder_list_, &QComboBox::activated, this, [this](int line) {
        guarded([this, line] {
            const GameState& s = game_.state();
            // Line i of the list stands for player i, so a line is used only while it is a valid
            // index into player_wonder.
            if (line >= 0 && line < s.num_players) {
                show_wonder(s.player_wonder[static_cast<std::size_t>(line)]);
            }
        });
    });

    detail_ = std::make_unique<CardDetail>(cards_, table_);
    for (int p = 0; p < kPanels; ++p) {
        auto* panel = new PlayerPanel(p, cards_.pictures, table_);
        connect(panel, &PlayerPanel::card_mouse_moved, this, &GameWindow::imgMouseMove);
        panels_[static_cast<std::size_t>(p)] = panel;
    }
    // The strip stands over the top rows of the panels' columns.
    strip_ = new PackStrip(cards_.pictures, table_);
    connect(strip_, &PackStrip::card_clicked, this,
            [this](int slot) { guarded([this, slot] { game_.imgDraft_click(slot); }); });
    connect(strip_, &PackStrip::card_mouse_moved, this, &GameWindow::imgMouseMove);
    log_ = new GameLog(table_);

    age_ = make_slab_label("lblAge", kAgeLabel, table_);
    discard_ = make_slab_label("lblDiscard", kDiscardLabel, table_);
    connect(make_button("cmdPrev", "<<", kPrevButton, table_), &QPushButton::clicked, this,
            [this] { guarded([this] { game_.cmdPrev_click(); }); });
    connect(make_button("cmdNext", ">>", kNextButton, table_), &QPushButton::clicked, this,
            [this] { guarded([this] { game_.cmdNext_click(); }); });
    for (const Link& link : kLinks) {
        new LinkLabel(link, table_);
    }
}

void GameWindow::build_menu() {
    QMenu* file = menuBar()->addMenu("File");
    file->setObjectName("mnuFile");
    // The helper is called only within this function, so capturing `file` by reference is enough;
    // each handler is stored in its connection and lives on with the menu item.
    const auto add = [&](const char* name, const char* caption, auto handler) {
        QAction* item = file->addAction(caption);
        item->setObjectName(name);
        connect(item, &QAction::triggered, this, handler);
    };
    add("mnuNew", "New", [this] { mnuNew_click(); });
    add("mnuSettings", "Settings", [this] { guarded([this] { settings_->show_window(); }); });
    // Not guarded, unlike the other two items: guarded() would drop the call while another event
    // is running, and leaving must work even then.
    add("mnuExit", "Exit", [this] { end_now(); });
}

// Null selects the built-in object, so settings_ never becomes null and its users call it without
// a check. The next two setters keep the same rule for pile_ and boxes_.
void GameWindow::set_settings_source(SettingsSource* source) {
    settings_ = source != nullptr ? source : &default_settings_;
}

void GameWindow::set_discard_pile(DiscardPileView* pile) {
    pile_ = pile != nullptr ? pile : &no_pile_;
}

void GameWindow::set_message_boxes(MessageBoxes* boxes) {
    boxes_ = boxes != nullptr ? boxes : &default_boxes_;
}

void GameWindow::set_program_end(std::function<void()> end) {
    end_program_ = std::move(end);
}

// If the first deal fails, recover() goes back to a game without players, which draw_panels()
// accepts by drawing nothing.
void GameWindow::start() {
    guarded([this] { game_.start(); });
}

void GameWindow::mnuNew_click() {
    guarded([this] { game_.new_game(); });
}

void GameWindow::imgMouseMove(int card, double x, double y, double width, double height) {
    // The range check comes before the cast, so that only a number from 0 to kNumCatalogued - 1
    // reaches the detail as a CardId.
    if (!inside_control(x, y, width, height) || card < 0 || card >= kNumCatalogued) {
        return;
    }
    guarded_display([this, card] { detail_->show_card(static_cast<CardId>(card)); });
}

void GameWindow::take_free_build(int position) {
    guarded([this, position] { game_.take_free_build(position); });
}

void GameWindow::give_up_free_build() {
    guarded([this] { game_.give_up_free_build(); });
}

void GameWindow::closeEvent(QCloseEvent* event) {
    event->accept();
    end_now();
}

// Only the key code is compared, so a modifier makes no difference: Ctrl+R loads the save just as
// R does. A key pressed during another event is dropped by guarded().
void GameWindow::key_down(int key) {
    switch (key) {
        case Qt::Key_R:
            guarded([this] { game_.load_game(kSaveFile); });
            break;
        case Qt::Key_U:
            guarded([this] { game_.load_game(kPreviousSaveFile); });
            break;
        case Qt::Key_N:
            guarded([this] { game_.new_game(); });
            break;
        default:
            break;
    }
}

void GameWindow::end_now() {
    // Nothing more of the game runs, whatever events are still on their way.
    ending_ = true;
    // Either way control comes back here: QCoreApplication::exit() only tells the event loop to
    // return. The caller then runs on to its end, which is why guarded() looks at ending_ after
    // the call.
    if (end_program_) {
        end_program_();
    } else {
        // Leaves the event loop without closing the other windows: their close handlers would
        // still act on the game.
        QCoreApplication::exit(0);
    }
}

// Table.

void GameWindow::log_line(std::string_view line) {
    log_->add_line(line);
}

void GameWindow::clear_log() {
    log_->clear_lines();
}

void GameWindow::set_discard_label(std::string_view text) {
    discard_->setText(text_of(text));
}

void GameWindow::set_age_label(std::string_view text) {
    age_->setText(text_of(text));
}

void GameWindow::set_detail_visible(bool visible) {
    detail_->set_detail_visible(visible);
}

// Clearing the list also loses its current index, so the selection is set last, once the line it
// refers to exists.
void GameWindow::set_wonder_lines(std::span<const std::string> lines, int selected) {
    wonder_list_->clear();
    for (const std::string& line : lines) {
        wonder_list_->addItem(QString::fromStdString(line));
    }
    wonder_list_->setCurrentIndex(selected);
}

void GameWindow::show_wonder(WonderId wonder) {
    // The tag names the wonder already on show, so asking for the same one again costs no
    // decoding.
    if (wonder_image_->tag() == wonder) {
        return;
    }
    // Decoded on a thread of its own while the rest of the table is drawn.
    const QSize size = wonder_image_->device_size();
    const qreal ratio = wonder_image_->devicePixelRatioF();
    // Through this local reference the lambda below captures the pictures themselves and not the
    // window. They stay valid after this method returns because the caller keeps them alive longer
    // than the window.
    const CardPictures& pictures = cards_.pictures;
    pictures.prepare_wonder_picture(wonder, size, ratio);
    wonder_image_->set_picture_later(wonder, [&pictures, wonder, size, ratio] {
        return pictures.wonder_picture(wonder, size, ratio);
    });
}

void GameWindow::show_packs() {
    strip_->draw(game_);
}

void GameWindow::refresh_screen() {
    draw_panels();
}

void GameWindow::draw_panels() {
    const GameState& s = game_.state();
    const int n = s.num_players;
    if (n < 1) {
        return;  // no game yet: a start-up that failed was put back
    }
    // Read afresh at each drawing, so a changed sort order takes effect the next time the panels
    // are drawn.
    const bool color_layout = settings_->settings().sort == "Color";
    for (int p = 0; p < kPanels; ++p) {
        // Panel 1 gets the middle player, with the players numbered just below and above on either
        // side. With 4 players and middle_player 0, panel 0 shows (0 - 1 + 0 + 4) % 4 = 3 and
        // panel 1 shows 0. Adding n keeps the sum from going negative, as the remainder would then
        // be negative too and no valid player.
        panels_[static_cast<std::size_t>(p)]->draw(game_, (s.middle_player - 1 + p + n) % n,
                                                   color_layout);
    }
    age_->setText(QString::fromStdString(age_label(s.current_age)));
    // Bounded by both counts, since the list may hold fewer lines than there are players; a
    // missing line is skipped.
    for (int i = 0; i < n && i < wonder_list_->count(); ++i) {
        const auto at = static_cast<std::size_t>(i);
        const std::string line = wonder_list_->itemText(i).toStdString();
        const std::string updated = updated_wonder_line(
            line, s.wonder_stages_built[at],
            cards_.catalogue.wonder_stages[static_cast<std::size_t>(s.player_wonder[at])]);
        // The new text is worked out from the line now in the list, and an unchanged line is left
        // alone so that the list is not updated for nothing.
        if (updated != line) {
            wonder_list_->setItemText(i, QString::fromStdString(updated));
        }
    }
}

Settings GameWindow::settings() {
    return settings_->settings();
}

Action GameWindow::chosen_action() {
    return strip_->chosen_action();
}

int GameWindow::chosen_payment(int slot) {
    return strip_->chosen_payment(slot);
}

void GameWindow::show_message(std::string_view text) {
    // What led to the message stands in the log while it is up.
    log_->flush();
    boxes_->show_message(this, shown_text(text));
}

bool GameWindow::ask_yes_no(std::string_view text) {
    log_->flush();
    return boxes_->ask_yes_no(this, shown_text(text));
}

void GameWindow::open_discard_pile(std::string_view caption) {
    pile_->open(caption);
}

void GameWindow::hide_discard_pile() {
    pile_->hide();
}

void GameWindow::end_program() {
    end_now();
}

// The guard.

GameWindow::Screen GameWindow::screen() const {
    // The texts are copied whole because draw_panels() writes the stage counts into the lines
    // themselves.
    QStringList lines;
    for (int i = 0; i < wonder_list_->count(); ++i) {
        lines << wonder_list_->itemText(i);
    }
    // The values are matched to the members of Screen by position, so a member added or moved
    // there must be added or moved here.
    return Screen{discard_->text(),
                  lines,
                  wonder_list_->currentIndex(),
                  wonder_image_->tag(),
                  detail_->detail_visible(),
                  strip_->choices()};
}

namespace {

// What went wrong in `call`, if anything did.
template <typename Call>
std::optional<QString> fault_of(Call&& call) {
    // Turns whatever the call throws into a text, so that the guards can carry on after it. The
    // text is copied, because the exception is gone once its handler ends.
    try {
        call();
    } catch (const std::exception& fault) {
        return QString::fromUtf8(fault.what());
    } catch (...) {
        return QString("an unknown fault");
    }
    return std::nullopt;
}

}  // namespace

// After a true result the caller owns in_event_ and has to clear it when the event is over; after
// false it must leave the flag alone, as it belongs to the event still running or the program is
// ending.
bool GameWindow::begin_event() {
    // One event at a time: what arrives while one runs (in a modal box's loop) is dropped, and
    // nothing runs once the program is ending.
    if (in_event_ || ending_) {
        return false;
    }
    in_event_ = true;
    return true;
}

template <typename Call>
void GameWindow::guarded(Call&& call) {
    if (!begin_event()) {
        return;
    }
    // The game, the screen and the place in the log are all recorded before the call, since
    // recover() needs the three to describe the same moment.
    const Game::Snapshot before = game_.snapshot();
    const Screen shown = screen();
    log_->checkpoint();
    const std::optional<QString> fault = fault_of([&] {
        call();
        // The event may have changed the rows that payments depend on without redrawing the strip,
        // so its lists are brought up to date here, unless the program is ending.
        if (!ending_) {
            strip_->keep_lists_in_step(game_);
        }
        // Flushed inside the guarded call, so that a fault while showing the lines is handled like
        // one in the game.
        log_->flush();
    });
    // in_event_ is still set while recover() runs, so nothing that arrives during its message box
    // can start on a half-restored screen.
    if (fault) {
        recover(before, shown, *fault);
    }
    in_event_ = false;
}

template <typename Call>
void GameWindow::guarded_display(Call&& call) {
    // A hover takes the same flag as a full event, so it is dropped while one is running,
    // including while a message box is open.
    if (!begin_event()) {
        return;
    }
    if (const std::optional<QString> fault = fault_of(call)) {
        report_fault(*fault);
    }
    in_event_ = false;
}

void GameWindow::recover(const Game::Snapshot& game, const Screen& screen, const QString& what) {
    // The game goes first, because the panels and the strip below are drawn from it. A returned
    // FileError does not stop the rest; its text is added to the message at the end.
    const std::optional<FileError> files = game_.restore(game);
    log_->rollback();
    try {
        draw_panels();
        strip_->draw(game_);
        // Has to follow draw(), which selects Build and the first payment of each list and would
        // otherwise wipe out the restored choices.
        strip_->choose(screen.choices);
        discard_->setText(screen.discard_label);
        // These saved lines replace what draw_panels() has just written into the list; the index
        // comes last because clearing loses it.
        wonder_list_->clear();
        wonder_list_->addItems(screen.wonder_lines);
        wonder_list_->setCurrentIndex(screen.wonder_line);
        if (screen.wonder_shown != CardImage::kNoTag) {
            show_wonder(static_cast<WonderId>(screen.wonder_shown));
        }
        detail_->set_detail_visible(screen.detail_visible);
        // The pile is open exactly while the free build waits, whatever the event did to it.
        if (game_.state().phase == kPhaseFreeBuild) {
            pile_->open(kFreeBuildCaption);
        } else {
            pile_->hide();
        }
    } catch (...) {
        // The game is back as it was; the message below tells of the fault that counts.
    }
    report_fault(what, files ? QString::fromStdString(files->text()) : QString());
}

void GameWindow::report_fault(const QString& what, const QString& unsaved) {
    // With the fault "disk full" and nothing unsaved, the box reads "That could not be done: disk
    // full. The game is back as it was before."
    const QString back =
        unsaved.isEmpty()
            ? QString("The game is back as it was before.")
            : "The game is back as it was before, but its saved game is not: " + unsaved + ".";
    boxes_->show_message(this, "That could not be done: " + what + ". " + back);
}

}  // namespace karvelon
