// The small card pictures and the board pictures as the controls show them, scaled once and
// then kept in Qt's pixmap cache: a redraw of the table shows the same few dozen pictures again
// and again, and scaling one costs more than all the rest of showing it.
#pragma once

#include <QPixmap>
#include <QSize>

#include "platform/pictures.h"

namespace karvelon {

QPixmap cached_card_picture(const CardPictures& pictures, CardId card, QSize size);
QPixmap cached_wonder_picture(const CardPictures& pictures, WonderId wonder, QSize size);

}  // namespace karvelon
