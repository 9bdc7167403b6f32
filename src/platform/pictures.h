// The card and board pictures, decoded once at start-up, and load_cards, which builds the
// catalogue and reads every picture it names.
#pragma once

#include <QImage>
#include <QPixmap>
#include <QSize>
#include <QString>
#include <array>
#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "catalogue/catalogue.h"

namespace karvelon {

struct LoadedCards;
struct PictureError;
using LoadCardsResult = std::variant<std::unique_ptr<const LoadedCards>, PictureError>;

// The pictures as the controls show them. Each is asked for at the size of the control that shows
// it, in device pixels (the control's size times its device pixel ratio), and comes back scaled
// to exactly that size; the caller sets the ratio on the pixmap. The files are drawn at twice
// the size they are shown at, so at a ratio of 1 or 2 the picture stays crisp.
class CardPictures {
  public:
    QPixmap card_picture(CardId card, QSize size) const;
    QPixmap card_big_picture(CardId card, QSize size) const;
    QPixmap wonder_picture(WonderId wonder, QSize size) const;

  private:
    friend class PictureSlots;

    std::array<QImage, kNumCatalogued> card_;
    std::array<QImage, kNumCatalogued> big_card_;
    std::array<QImage, kNumWonders> wonder_;
};

// Everything start-up reads before the first window opens; only read for the rest of the run.
struct LoadedCards {
    Catalogue catalogue;
    CardPictures pictures;
};

// A picture that stopped the start-up.
struct PictureError {
    QString path;    // the file as it was opened
    QString reason;  // why it could not be used
    QString message() const;
};

// The picture files in the order start-up reads them: for each card id 0 to 84 its small then
// its large picture, then the board sides 0 to 13. Names shared by two cards appear twice.
std::vector<std::string> picture_files(const Catalogue& catalogue);

// program_folder + "/images/" + file.
QString picture_path(const QString& program_folder, const std::string& file);

// Builds the catalogue and decodes every picture once, stopping at the first one that is
// missing or is no readable JPEG.
LoadCardsResult load_cards(const QString& program_folder);

}  // namespace karvelon
