// The card and board pictures, and load_cards, which builds the catalogue and reads and checks
// every picture it names before the first window opens.
#pragma once

#include <QByteArray>
#include <QPixmap>
#include <QSize>
#include <QString>
#include <array>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <variant>
#include <vector>

#include "catalogue/catalogue.h"

namespace karvelon {

struct LoadedCards;
struct PictureError;
using LoadCardsResult = std::variant<std::unique_ptr<const LoadedCards>, PictureError>;

// The pictures as the controls show them. Each is asked for at the size of the control that shows
// it in device pixels (the control's size times its device pixel ratio) and with that ratio, and
// comes back scaled to exactly that size and carrying that ratio. The files are drawn at twice
// the size they are shown at, so at a ratio of 1 or 2 the picture stays crisp.
//
// Each picture is held as the bytes of its file and decoded when it is first asked for:
// decoded, the whole set would take some twenty times the memory. The small pictures and the
// boards, which the table shows again and again, are kept once decoded, a few megabytes for all
// of them; of the large pictures, shown one at a time on a hover, only the last. For the GUI
// thread only.
class CardPictures {
  public:
    CardPictures();
    ~CardPictures();
    CardPictures(const CardPictures&) = delete;
    CardPictures& operator=(const CardPictures&) = delete;

    QPixmap card_picture(CardId card, QSize size, qreal ratio = 1.0) const;
    QPixmap card_big_picture(CardId card, QSize size, qreal ratio = 1.0) const;
    QPixmap wonder_picture(WonderId wonder, QSize size, qreal ratio = 1.0) const;

    // Decode pictures ahead, on threads of their own, so that they are ready when they are shown:
    // every small picture at each of `sizes`, or one board. A picture asked for before its
    // thread is done waits for it. On the GUI thread, once the application object exists; the
    // pictures must then go before it does, as their threads read with Qt's image readers until
    // they are done.
    void prepare_card_pictures(std::span<const QSize> sizes, qreal ratio) const;
    void prepare_wonder_picture(WonderId wonder, QSize size, qreal ratio) const;

  private:
    friend class PictureSlots;
    struct Ahead;

    // A picture as it was given: which one, at what size and ratio.
    struct Shown {
        int id;
        int width;
        int height;
        qreal ratio;
        auto operator<=>(const Shown&) const = default;
    };
    using Kept = std::map<Shown, QPixmap>;
    enum class Kind { kCard, kBigCard, kWonder };
    // The picture as kept, as decoded ahead, or decoded now; kept from then on, `most` of them
    // at a time (0 for all).
    QPixmap give(Kind kind, Kept& kept, std::size_t most, const Shown& shown,
                 const QByteArray& file) const;
    // The picture decoded ahead for `shown`, taken; none when there is none.
    std::optional<QPixmap> take_ahead(Kind kind, const Shown& shown) const;

    std::array<QByteArray, kNumCatalogued> card_;
    std::array<QByteArray, kNumCatalogued> big_card_;
    std::array<QByteArray, kNumWonders> wonder_;
    // Empty until a picture is asked for: a QPixmap cannot even be made before the
    // QGuiApplication, and the pictures are loaded while that is being made.
    mutable Kept cards_kept_;
    mutable Kept big_cards_kept_;
    mutable Kept wonders_kept_;
    // Last, so that its threads are done before the files they read go.
    std::unique_ptr<Ahead> ahead_;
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

// Builds the catalogue and reads every picture, stopping at the first one that is missing or
// unreadable, empty, cut short, or not a sound JPEG picture.
LoadCardsResult load_cards(const QString& program_folder);

// load_cards in two halves, so that start-up can read and check the files on a thread of their
// own while the application object connects to the display. Neither half needs an application
// object, and the thread makes no QObject, of which Qt wants none before the application
// object. finish() waits for the thread.
class CardsLoading {
  public:
    explicit CardsLoading(const QString& program_folder);
    CardsLoading(const CardsLoading&) = delete;
    CardsLoading& operator=(const CardsLoading&) = delete;
    ~CardsLoading();

    // Called once.
    LoadCardsResult finish();

  private:
    struct Reading;
    std::unique_ptr<Reading> reading_;
};

}  // namespace karvelon
