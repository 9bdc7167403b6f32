// The image control.
#include "platform/card_image.h"

#include <QMouseEvent>
#include <QPainter>

#include "platform/twips.h"

namespace karvelon {

CardImage::CardImage(const QString& name, QRect geometry, QWidget* parent) : QWidget(parent) {
    setObjectName(name);
    setGeometry(geometry);
    // Without tracking, Qt reports moves only while a button is held, and mouse_moved would miss
    // plain hovering.
    setMouseTracking(true);
    // Drawn whole by paintEvent; nothing behind it needs painting first.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

QSize CardImage::device_size() const {
    // A control of 100 by 150 at ratio 1.5 asks for 150 by 225.
    return size() * devicePixelRatioF();
}

const QPixmap& CardImage::picture() const {
    if (fetch_) {
        picture_ = fetch_();
        // Cleared so that later reads and repaints reuse the stored picture instead of fetching
        // again.
        fetch_ = nullptr;
    }
    return picture_;
}

void CardImage::set_picture(int tag, QPixmap picture) {
    tag_ = tag;
    picture_ = std::move(picture);
    // A fetch still waiting would otherwise replace this picture at the next paint.
    fetch_ = nullptr;
    update();
}

void CardImage::set_picture_later(int tag, std::function<QPixmap()> fetch) {
    tag_ = tag;
    // A second call before any paint or read drops the first fetch unrun.
    fetch_ = std::move(fetch);
    update();
}

void CardImage::show_card(CardId card, const CardPictures& pictures) {
    set_picture(card, pictures.card_picture(card, device_size(), devicePixelRatioF()));
}

void CardImage::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const QPixmap& shown = picture();
    if (shown.isNull()) {
        // The control is marked opaque, so even without a picture it must fill its whole area.
        painter.fillRect(rect(), palette().window());
        return;
    }
    painter.drawPixmap(rect(), shown);
}

void CardImage::mousePressEvent(QMouseEvent* event) {
    pressed_ = event->button() == Qt::LeftButton;
}

void CardImage::mouseDoubleClickEvent(QMouseEvent*) {
    // Qt sends press, release, double click, release; the last release then finds no press and
    // emits nothing.
    pressed_ = false;
}

void CardImage::mouseReleaseEvent(QMouseEvent* event) {
    const bool click = pressed_ && event->button() == Qt::LeftButton &&
                       rect().contains(event->position().toPoint());
    pressed_ = false;
    if (click) {
        emit clicked();
    }
}

void CardImage::mouseMoveEvent(QMouseEvent* event) {
    const QPointF at = event->position() * kTwipsPerPixel;
    emit mouse_moved(tag_, at.x(), at.y(), width() * kTwipsPerPixel, height() * kTwipsPerPixel);
}

}  // namespace karvelon
