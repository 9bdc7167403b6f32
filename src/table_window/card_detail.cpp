// The card detail.
#include "table_window/card_detail.h"

#include "platform/card_image.h"
#include "platform/twips.h"
#include "table_window/detail_label.h"
#include "table_window/table_places.h"
#include "table_window/table_texts.h"

namespace karvelon {

namespace {

constexpr int kTextMargin = 4;
const QColor kTextGround(0xfb, 0xf6, 0xe8);
const QColor kTextInk(0x2b, 0x21, 0x16);

}  // namespace

CardDetail::CardDetail(const LoadedCards& cards, QWidget* table)
    : cards_(cards),
      image_(new CardImage("imgDetails", pixels(kDetailImage), table)),
      text_(new DetailLabel(table)) {
    text_->setObjectName("lblDetail");
    text_->setGeometry(pixels(kDetailLabel));
    text_->setTextFormat(Qt::PlainText);
    text_->setMargin(kTextMargin);
    // Dark on an opaque card-coloured ground, over the board picture that lies below it, empty
    // or not. Shown, it takes the pointer from the board too, so that moving up to read a card's
    // detail keeps it.
    QPalette colours = text_->palette();
    colours.setColor(QPalette::Window, kTextGround);
    colours.setColor(QPalette::WindowText, kTextInk);
    text_->setPalette(colours);
    text_->setAutoFillBackground(true);
    text_->hide();
}

void CardDetail::set_text(const std::string& text) {
    text_->setText(QString::fromStdString(with_line_breaks(text)));
}

void CardDetail::show_card(CardId card) {
    const Described shown{false, card};
    // Described already, and shown in the picture with it.
    if (described_ == shown) {
        return;
    }
    if (image_->tag() != card) {
        image_->set_picture(card, cards_.pictures.card_big_picture(card, image_->device_size(),
                                                                   image_->devicePixelRatioF()));
    }
    set_text(card_detail(cards_.catalogue, card));
    described_ = shown;
}

void CardDetail::show_wonder(WonderId wonder) {
    const Described shown{true, wonder};
    if (described_ != shown) {
        set_text(wonder_detail(cards_.catalogue, wonder));
        described_ = shown;
    }
}

void CardDetail::set_detail_visible(bool visible) {
    text_->setVisible(visible);
}

bool CardDetail::detail_visible() const {
    return !text_->isHidden();
}

}  // namespace karvelon
