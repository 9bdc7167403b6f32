// The stand-in main window.
#include "window_owner.h"

namespace karvelon {

// The fixed seed makes the game's random draws the same on every run.
WindowOwner::WindowOwner(const LoadedCards& cards, const QString& folder)
    : settings_window(folder, boxes),
      discard_pile(cards.pictures),
      game(cards.catalogue, *this, Random::seeded(1), folder.toStdString()) {
    // The lambdas hold this object's address, so it must stay where it was built for as long as
    // the holders can emit.
    QObject::connect(&settings_window, &SettingsHolder::new_game_requested, [this] {
        ++new_games_asked;
        game.new_game();
    });
    QObject::connect(&discard_pile, &DiscardPileHolder::card_clicked, [this](int slot) {
        // Recorded before the game decides, so a click whose card is refused is counted too.
        clicked_slots.push_back(slot);
        game.take_free_build(slot);
    });
    QObject::connect(&discard_pile, &DiscardPileHolder::card_hovered,
                     [this](CardId card, float x, float y, int width, int height) {
                         hovers.push_back({card, x, y, width, height});
                     });
    QObject::connect(&discard_pile, &DiscardPileHolder::closed_by_user, [this] {
        ++user_closes;
        game.give_up_free_build();
    });
}

void WindowOwner::open_discard_pile(std::string_view caption) {
    HeadlessTable::open_discard_pile(caption);
    // A string_view need not end in NUL, so the caption's length is passed along with its data.
    discard_pile.load_pictures(game.state().discards,
                               QString::fromUtf8(caption.data(), std::ssize(caption)));
}

void WindowOwner::hide_discard_pile() {
    HeadlessTable::hide_discard_pile();
    discard_pile.hide();
}

}  // namespace karvelon
