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
QPixmap decoded(const QByteArray& file, QSize size) {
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
    if (picture.isNull()) {
        QPixmap clear(size);
        clear.fill(Qt::transparent);
        return clear;
    }
    if (picture.size() != size) {
        picture = picture.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    }
    return QPixmap::fromImage(std::move(picture));
}

}  // namespace

QPixmap CardPictures::give(LastGiven& last, int id, const QByteArray& file, QSize size) {
    if (!last || last->id != id || last->size != size) {
        last = Given{id, size, decoded(file, size)};
    }
    return last->picture;
}

QPixmap CardPictures::card_picture(CardId card, QSize size) const {
    return give(last_card_, card, card_.at(static_cast<std::size_t>(card)), size);
}

QPixmap CardPictures::card_big_picture(CardId card, QSize size) const {
    return give(last_big_card_, card, big_card_.at(static_cast<std::size_t>(card)), size);
}

QPixmap CardPictures::wonder_picture(WonderId wonder, QSize size) const {
    return give(last_wonder_, wonder, wonder_.at(static_cast<std::size_t>(wonder)), size);
}

QString PictureError::message() const {
    return QString("The picture \"%1\" cannot be loaded: %2. Karvelon cannot start without it.")
        .arg(path, reason);
}

}  // namespace karvelon
