// showArray: the discard-pile window, a fanned column of small card pictures from which the
// human takes the free build. It keeps no game state: it shows a list and reports what is done
// with it.
#pragma once

#include <QRect>
#include <QString>
#include <QWidget>
#include <vector>

#include "catalogue/catalogue.h"
#include "platform/card_image.h"
#include "platform/pictures.h"

class QScrollArea;

namespace karvelon {

// The slots the window lays out when it loads; a longer list gets more, fanned the same way.
inline constexpr int kPileSlots = 44;

// Slot i's place in the window's card area, in pixels: two fanned columns, the second one open
// ended.
QRect pile_slot_rect(int slot);

class DiscardPileWindow : public QWidget {
    Q_OBJECT

  public:
    // Loads the window hidden, with its slots laid out, at its place on the screen. `pictures`
    // must outlive it.
    explicit DiscardPileWindow(const CardPictures& pictures, QWidget* parent = nullptr);

    // Shows the cards of `cards` up to its first end mark, in order from slot 0, under
    // `caption`, and shows the window.
    void load_pictures(ConstList cards, const QString& caption);
    // Hides the window from code. The list shown is forgotten, so none of its cards can be
    // taken any more.
    void hide_pile();

    // imgArray(0) onwards; at least kPileSlots.
    const std::vector<CardImage*>& imgArray() const { return img_array_; }
    QScrollArea* card_area() const { return area_; }

  signals:
    // A click on a slot showing a card: slot i shows entry i of the list.
    void card_clicked(int slot);
    // The pointer over a slot showing `card`, as CardImage::mouse_moved gives it.
    void card_hovered(int card, double x, double y, double width, double height);
    // The window was closed; its owner unloads it. Only the player closes it: the program hides
    // it, and at its end deletes it.
    void closed();

  protected:
    void closeEvent(QCloseEvent* event) override;

  private:
    void layout_images(int count);
    void on_click(int slot);

    const CardPictures& pictures_;
    QScrollArea* area_;
    QWidget* cards_;
    std::vector<CardImage*> img_array_;
};

}  // namespace karvelon
