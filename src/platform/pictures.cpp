// The pictures, decoded from their files' bytes when a control asks for one.
#include "platform/pictures.h"

#include <QImage>

namespace karvelon {

namespace {

const char* const kJpeg = "jpg";

// The file's picture scaled to `size`; one that the checks let through and the decoder still
// refuses shows as a clear picture of that size rather than stopping the table.
QPixmap decoded(const QByteArray& file, QSize size) {
    const QImage picture = QImage::fromData(file, kJpeg);
    if (picture.isNull()) {
        QPixmap clear(size);
        clear.fill(Qt::transparent);
        return clear;
    }
    return QPixmap::fromImage(
        picture.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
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
