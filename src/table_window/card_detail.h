// The card detail: the large picture of the card hovered last and its description, or the
// stages of the board hovered last. Its two controls stand on the table itself, among the
// others, where their places put them.
#pragma once

#include <optional>
#include <string>

#include "platform/pictures.h"

class QWidget;

namespace karvelon {

class CardImage;
class DetailLabel;

class CardDetail {
  public:
    // Makes imgDetails and lblDetail on `table`, over the controls made before them.
    CardDetail(const LoadedCards& cards, QWidget* table);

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
    DetailLabel* text_;
    // What the text describes, so that a pointer moving over it again costs nothing.
    struct Described {
        bool board;
        int id;
        bool operator==(const Described&) const = default;
    };
    std::optional<Described> described_;
};

}  // namespace karvelon
