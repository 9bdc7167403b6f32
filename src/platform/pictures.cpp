// The pictures, decoded from their files' bytes when a control asks for one.
#include "platform/pictures.h"

#include <QBuffer>
#include <QImage>
#include <QImageReader>
#include <utility>

namespace karvelon {

namespace {

// The file's picture scaled smoothly to `size`. The files are drawn at twice the size they are
// shown at: where a control is at most half the picture's size, the decoder halves it in its
// own transform, with a quarter of the work and memory of decoding it whole, and the smooth
// scaling does the rest. (Only even sizes halve exactly; Qt would finish odd ones its own way.) One
// that the checks at start-up let through and the decoder still refuses shows as a clear picture of
// that size rather than stopping the table.
QPixmap decoded(const QByteArray& file, QSize size, qreal ratio) {
    QBuffer buffer;
    buffer.setData(file);
    QImageReader reader(&buffer, "jpg");
    reader.setDecideFormatFromContent(false);
    const QSize stored = reader.size();
    if (stored.width() % 2 == 0 && stored.height() % 2 == 0 && size.width() * 2 <= stored.width() &&
        size.height() * 2 <= stored.height()) {
        reader.setScaledSize(stored / 2);
    }
    QImage picture = reader.read();
    QPixmap shown(size);
    if (picture.isNull()) {
        shown.fill(Qt::transparent);
    } else {
        if (picture.size() != size) {
            picture = picture.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        }
        shown = QPixmap::fromImage(std::move(picture));
    }
    // Set before it is kept: set on a shared copy, it would copy the picture.
    shown.setDevicePixelRatio(ratio);
    return shown;
}

// All of them: the 85 small pictures at the two sizes that show them and the 14 boards are a
// few megabytes.
constexpr std::size_t kKeepAll = 0;
constexpr std::size_t kKeepLast = 1;

}  // namespace

QPixmap CardPictures::give(Kept& kept, std::size_t most, const Shown& shown,
                           const QByteArray& file) {
    if (const auto found = kept.find(shown); found != kept.end()) {
        return found->second;
    }
    if (most != kKeepAll && kept.size() >= most) {
        kept.clear();
    }
    const QPixmap picture = decoded(file, QSize(shown.width, shown.height), shown.ratio);
    kept.emplace(shown, picture);
    return picture;
}

QPixmap CardPictures::card_picture(CardId card, QSize size, qreal ratio) const {
    return give(cards_kept_, kKeepAll, Shown{card, size.width(), size.height(), ratio},
                card_.at(static_cast<std::size_t>(card)));
}

QPixmap CardPictures::card_big_picture(CardId card, QSize size, qreal ratio) const {
    return give(big_cards_kept_, kKeepLast, Shown{card, size.width(), size.height(), ratio},
                big_card_.at(static_cast<std::size_t>(card)));
}

QPixmap CardPictures::wonder_picture(WonderId wonder, QSize size, qreal ratio) const {
    return give(wonders_kept_, kKeepAll, Shown{wonder, size.width(), size.height(), ratio},
                wonder_.at(static_cast<std::size_t>(wonder)));
}

QString PictureError::message() const {
    return QString("The picture \"%1\" cannot be loaded: %2. Karvelon cannot start without it.")
        .arg(path, reason);
}

}  // namespace karvelon
