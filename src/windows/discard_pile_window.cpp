// The discard-pile window.
#include "windows/discard_pile_window.h"

#include <QCloseEvent>
#include <QScrollArea>
#include <QScrollBar>
#include <algorithm>

#include "platform/qt_strings.h"
#include "platform/twips.h"

namespace karvelon {

namespace {

constexpr int kClientWidth = 4335;
constexpr int kClientHeight = 8715;
constexpr int kScreenLeft = 12500;
constexpr int kScreenTop = 4500;

// imgArray(0), and the fan: each slot 500 twips below the one before, covering its lower 220;
// the second column 1400 to the right, over the first one's right edge.
constexpr int kFirstLeft = 120;
constexpr int kFirstTop = 120;
constexpr int kSlotWidth = 1575;
constexpr int kSlotHeight = 720;
constexpr int kStep = 500;
constexpr int kColumnGap = 1400;
constexpr int kFirstColumn = 16;

// The card area's extent in twips for the first `count` slots: the lowest slot's bottom with the
// margin above imgArray(0) again below it, never less than the window.
QSize card_area_size(int count) {
    int bottom = 0;
    for (const int slot : {std::min(count, kFirstColumn), count}) {
        if (slot > 0) {
            bottom = std::max(bottom, pile_slot_rect(slot - 1).bottom() + 1);
        }
    }
    return QSize(twips(kFirstLeft + kColumnGap + kSlotWidth + kFirstLeft),
                 std::max(twips(kClientHeight), bottom + twips(kFirstTop)));
}

}  // namespace

QRect pile_slot_rect(int slot) {
    const bool second = slot >= kFirstColumn;
    const int row = second ? slot - kFirstColumn : slot;
    return twips_rect(kFirstLeft + (second ? kColumnGap : 0), kFirstTop + kStep * row, kSlotWidth,
                      kSlotHeight);
}

DiscardPileWindow::DiscardPileWindow(const CardPictures& pictures, QWidget* parent)
    // A dialog, so that the window system keeps it above its owner, the table; it never blocks it.
    : QWidget(parent, Qt::Dialog),
      pictures_(pictures),
      area_(new QScrollArea(this)),
      cards_(new QWidget) {
    setObjectName("showArray");
    setWindowTitle("Discard Pile");
    setFixedSize(twips(kClientWidth), twips(kClientHeight));

    // A pile longer than the window shows scrolls inside it; the window keeps its size.
    area_->setObjectName("cardArea");
    area_->setFrameShape(QFrame::NoFrame);
    area_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    area_->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    area_->setGeometry(rect());
    area_->setWidget(cards_);
    layout_images(kPileSlots);
    cards_->resize(card_area_size(0));

    move(twips(kScreenLeft), twips(kScreenTop));
}

void DiscardPileWindow::layout_images(int count) {
    for (int i = 0; i < count; ++i) {
        if (i == static_cast<int>(img_array_.size())) {
            auto* slot = new CardImage(indexed("imgArray", i), pile_slot_rect(i), cards_);
            connect(slot, &CardImage::clicked, this, [this, i] { on_click(i); });
            connect(slot, &CardImage::mouse_moved, this, &DiscardPileWindow::card_hovered);
            img_array_.push_back(slot);
        }
        CardImage* slot = img_array_[static_cast<std::size_t>(i)];
        slot->hide();
        slot->setGeometry(pile_slot_rect(i));
        // In order, so that each slot covers the lower part of the one before.
        slot->raise();
        slot->set_tag(kEnd);
    }
}

void DiscardPileWindow::load_pictures(ConstList cards, const QString& caption) {
    setWindowTitle(caption);
    const int n = list_length(cards);
    if (n > static_cast<int>(img_array_.size())) {
        // As many slots as the list holds, so that every card of a long pile can be taken.
        layout_images(n);
    }
    for (int i = 0; i < static_cast<int>(img_array_.size()); ++i) {
        CardImage* slot = img_array_[static_cast<std::size_t>(i)];
        if (i < n) {
            slot->show_card(cards[static_cast<std::size_t>(i)], pictures_);
            slot->show();
        } else {
            slot->hide();
        }
    }
    cards_->resize(card_area_size(n));
    area_->verticalScrollBar()->setValue(0);
    // In front and active, also when offered again while open (a reload), and not minimised:
    // the choice waits in it.
    showNormal();
    raise();
    activateWindow();
}

void DiscardPileWindow::hide_pile() {
    hide();
    for (CardImage* slot : img_array_) {
        slot->hide();
        slot->set_tag(kEnd);
    }
}

void DiscardPileWindow::on_click(int slot) {
    // A click that reaches a slot after its list was put away takes nothing.
    if (isVisible() && img_array_[static_cast<std::size_t>(slot)]->tag() > kEnd) {
        emit card_clicked(slot);
    }
}

void DiscardPileWindow::closeEvent(QCloseEvent* event) {
    event->accept();
    // Gone from the screen before the close is acted on: giving up the free build may end the
    // age, with a message or the final scores.
    hide();
    emit closed();
}

}  // namespace karvelon
