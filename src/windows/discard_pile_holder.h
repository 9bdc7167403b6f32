// The discard-pile window's lifecycle for its owner, the main window: loaded by the first
// load_pictures, hidden after a choice or from code, unloaded when it is closed, and loaded
// again (laid out and put back at its place) by the next load_pictures.
#pragma once

#include <QObject>
#include <QString>

#include "catalogue/catalogue.h"
#include "platform/pictures.h"
#include "windows/discard_pile_window.h"
#include "windows/window_holder.h"

namespace karvelon {

class DiscardPileHolder : public QObject {
    Q_OBJECT

  public:
    // `pictures` must outlive the holder. The window, once loaded, stays above `owner` and never
    // blocks it.
    explicit DiscardPileHolder(const CardPictures& pictures, QWidget* owner = nullptr);

    // Fills the window with `cards` up to the first end mark and shows it, loading it first
    // when it is not loaded.
    void load_pictures(ConstList cards, const QString& caption);
    // Hides the window from code (the free build taken, a new game, a reload): no close, and
    // nothing of the pile it showed can be taken afterwards.
    void hide();

    // The window while it is loaded, else null.
    DiscardPileWindow* window() const { return window_.loaded(); }

  signals:
    // The user clicked slot `slot`, showing entry `slot` of the list.
    void card_clicked(int slot);
    // The pointer over a slot showing `card`, as CardImage::mouse_moved gives it.
    void card_hovered(int card, double x, double y, double width, double height);
    // The window was closed, which gives up the free build; it is unloaded.
    void closed();

  private:
    DiscardPileWindow* load();

    const CardPictures& pictures_;
    QWidget* owner_;
    WindowHolder<DiscardPileWindow> window_;
};

}  // namespace karvelon
