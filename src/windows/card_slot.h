// An image slot that shows one small card picture and reports clicks and pointer moves on it.
#pragma once

#include <QLabel>
#include <QPointF>

#include "catalogue/catalogue.h"
#include "platform/pictures.h"

namespace karvelon {

class CardSlot : public QLabel {
    Q_OBJECT

  public:
    CardSlot(int index, QWidget* parent);

    int index() const { return index_; }
    // The card shown, kEnd while the slot has shown none.
    CardId tag() const { return tag_; }
    void set_tag(CardId card) { tag_ = card; }
    // Shows the card's picture at the slot's size and sets the tag.
    void show_card(CardId card, const CardPictures& pictures);

  signals:
    // A left-button press and release on the slot.
    void clicked(int index);
    // The pointer, in pixels inside the slot; also outside it while a button is held.
    void pointer_moved(int index, QPointF position);

  protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

  private:
    int index_;
    CardId tag_ = kEnd;
    bool pressed_ = false;
};

}  // namespace karvelon
