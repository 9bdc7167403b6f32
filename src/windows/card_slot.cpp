// The image slot.
#include "windows/card_slot.h"

#include <QMouseEvent>

namespace karvelon {

// Turns mouse events on a scaled picture label into click and pointer signals that carry the
// slot's index. A click needs a left press remembered in pressed_ and a left release still inside
// the slot.
CardSlot::CardSlot(int index, QWidget* parent) : QLabel(parent), index_(index) {
    setScaledContents(true);
    // The card detail follows the pointer without a button held.
    setMouseTracking(true);
}

void CardSlot::show_card(CardId card, const CardPictures& pictures) {
    const qreal ratio = devicePixelRatioF();
    // Asks for the picture in device pixels: a slot of 105 by 48 at ratio 2 requests 210 by 96.
    setPixmap(pictures.card_picture(card, (QSizeF(size()) * ratio).toSize(), ratio));
    tag_ = card;
}

void CardSlot::mousePressEvent(QMouseEvent* event) {
    pressed_ = event->button() == Qt::LeftButton;
}

void CardSlot::mouseReleaseEvent(QMouseEvent* event) {
    const bool click = pressed_ && event->button() == Qt::LeftButton &&
                       rect().contains(event->position().toPoint());
    pressed_ = false;
    if (click) {
        emit clicked(index_);
    }
}

void CardSlot::mouseMoveEvent(QMouseEvent* event) {
    emit pointer_moved(index_, event->position());
}

}  // namespace karvelon
