// The cached pictures.
#include "table_window/picture_cache.h"

#include <QPixmapCache>
#include <QString>

namespace karvelon {

namespace {

// Looks a scaled picture up in Qt's application-wide pixmap cache and calls `scale` only on a
// miss. The key joins kind, id, width and height, so card 5 and wonder 5 stay apart.
template <typename Scale>
QPixmap cached(const char* kind, int id, QSize size, Scale scale) {
    const QString key =
        QString("karvelon/%1/%2/%3x%4").arg(kind).arg(id).arg(size.width()).arg(size.height());
    QPixmap picture;
    if (!QPixmapCache::find(key, &picture)) {
        picture = scale();
        // The local copy is returned whether or not the cache keeps it.
        QPixmapCache::insert(key, picture);
    }
    return picture;
}

}  // namespace

QPixmap cached_card_picture(const CardPictures& pictures, CardId card, QSize size) {
    return cached("card", card, size, [&] { return pictures.card_picture(card, size); });
}

QPixmap cached_wonder_picture(const CardPictures& pictures, WonderId wonder, QSize size) {
    return cached("wonder", wonder, size, [&] { return pictures.wonder_picture(wonder, size); });
}

}  // namespace karvelon
