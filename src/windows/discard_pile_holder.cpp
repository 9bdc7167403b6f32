// The discard-pile window's lifecycle.
#include "windows/discard_pile_holder.h"

namespace karvelon {

// Creates the discard-pile window on demand, passes its signals on and drops it when it reports a
// close.
DiscardPileHolder::DiscardPileHolder(const CardPictures& pictures, QWidget* owner)
    : pictures_(pictures), owner_(owner), window_([this] { return load(); }) {}

DiscardPileWindow* DiscardPileHolder::load() {
    auto* window = new DiscardPileWindow(pictures_, owner_);
    connect(window, &DiscardPileWindow::card_clicked, this, &DiscardPileHolder::card_clicked);
    connect(window, &DiscardPileWindow::card_hovered, this, &DiscardPileHolder::card_hovered);
    connect(window, &DiscardPileWindow::closed, this, [this] {
        // Unloaded before the signal goes out, so a listener that calls load_pictures gets a new
        // window.
        window_.unload();
        emit closed();
    });
    return window;
}

void DiscardPileHolder::load_pictures(ConstList cards, const QString& caption) {
    window_.get().load_pictures(cards, caption);
}

void DiscardPileHolder::hide() {
    // Uses loaded(), not get(): hiding must not create a window.
    if (DiscardPileWindow* window = window_.loaded()) {
        window->hide_pile();
    }
}

}  // namespace karvelon
