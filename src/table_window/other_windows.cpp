// The other two windows plugged into the main window.
#include "table_window/other_windows.h"

#include "platform/qt_strings.h"
#include "table_window/game_window.h"

namespace karvelon {

// Both holders are built and connected before the window is given this object, so its first call
// through either interface finds them ready.
OtherWindows::OtherWindows(GameWindow& window, const CardPictures& pictures, const QString& folder,
                           MessageBoxes& boxes)
    : window_(window), settings_(folder, boxes, &window), pile_(pictures, &window) {
    connect(&settings_, &SettingsHolder::new_game_requested, &window, &GameWindow::mnuNew_click);
    connect(&pile_, &DiscardPileHolder::card_clicked, &window, &GameWindow::take_free_build);
    connect(&pile_, &DiscardPileHolder::closed, &window, &GameWindow::give_up_free_build);
    connect(&pile_, &DiscardPileHolder::card_hovered, &window, &GameWindow::imgMouseMove);
    window.set_settings_source(this);
    window.set_discard_pile(this);
}

OtherWindows::~OtherWindows() {
    window_.set_settings_source(nullptr);
    window_.set_discard_pile(nullptr);
}

Settings OtherWindows::settings() {
    return settings_.settings();
}

void OtherWindows::show_window() {
    settings_.show();
}

void OtherWindows::open(std::string_view caption) {
    // Takes the discards as they stand at this moment, so each opening loads the pile anew.
    pile_.load_pictures(window_.game().state().discards, text_of(caption));
}

void OtherWindows::hide() {
    pile_.hide();
}

}  // namespace karvelon
