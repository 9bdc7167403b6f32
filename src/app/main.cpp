// The program: reads the catalogue and every picture while the application connects to the
// display, then opens the table and runs the events.
#include <QApplication>
#include <thread>
#include <variant>

#include "game/files.h"
#include "platform/fatal_error.h"
#include "platform/fonts.h"
#include "platform/message_boxes.h"
#include "platform/pictures.h"
#include "platform/program_folder.h"
#include "platform/qt_strings.h"
#include "table_window/game_window.h"
#include "table_window/other_windows.h"
#include "windows/settings_file.h"

namespace karvelon {

// The files the program writes in its folder.
constexpr std::array<std::string_view, 3> kOwnFiles{kSaveFile, kPreviousSaveFile, kSettingsFile};

}  // namespace karvelon

int main(int argc, char** argv) {
    // Begun first, so that the font configuration and the files are read on threads of their
    // own while the application connects to the display.
    std::jthread fonts(karvelon::load_font_configuration);
    const QString folder = karvelon::program_folder();
    karvelon::CardsLoading loading(folder);
    // What a crash during a save left behind: a few names, removed without a look at the rest.
    karvelon::remove_temporaries(karvelon::path_of(folder), karvelon::kOwnFiles);
    QApplication app(argc, argv);
    fonts.join();
    // The game's own face for every window, its menu and its messages alike.
    QApplication::setFont(karvelon::sans_font(8.25));
    // The main window ends the program itself, at once; closing the last other window must not.
    QApplication::setQuitOnLastWindowClosed(false);

    // Every picture is checked before any window exists, so a missing or damaged one stops
    // the program with its name rather than leaving a half-drawn table.
    karvelon::LoadCardsResult loaded = loading.finish();
    if (const auto* error = std::get_if<karvelon::PictureError>(&loaded)) {
        karvelon::show_fatal_error(error->message());
        return 1;
    }
    const auto& cards = std::get<std::unique_ptr<const karvelon::LoadedCards>>(loaded);

    karvelon::MessageBoxes boxes;
    karvelon::GameWindow window(*cards, karvelon::Random::from_clock(), karvelon::path_of(folder));
    window.set_message_boxes(&boxes);
    // Plugged in before the first game, which reads the settings.
    karvelon::OtherWindows others(window, cards->pictures, folder, boxes);
    // Shown first, so that the window system maps the window while the first game is dealt;
    // nothing is painted before the event loop runs, and then the game is there to paint.
    window.show();
    window.start();
    return app.exec();
}
