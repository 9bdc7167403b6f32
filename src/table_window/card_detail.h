// The card detail: the large picture of the card hovered last and its description, or the
// stages of the board hovered last. It only shows; the pointer passes through it to what lies
// below.
#pragma once

#include <QWidget>
#include <string>

#include "platform/pictures.h"

class QLabel;

namespace karvelon {

class CardImage;

class CardDetail : public QWidget {
    Q_OBJECT

  public:
    CardDetail(const LoadedCards& cards, QWidget* parent);

    // imgDetails shows the card's large picture, lblDetail its description.
    void show_card(CardId card);
    // lblDetail lists the board's stages; imgDetails stays.
    void show_wonder(WonderId wonder);
    // lblDetail shown or hidden; it is written either way.
    void set_detail_visible(bool visible);
    bool detail_visible() const;

  private:
    void set_text(const std::string& text);

    const LoadedCards& cards_;
    CardImage* image_;
    QLabel* text_;
};

}  // namespace karvelon
