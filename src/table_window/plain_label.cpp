// The plain label.
#include "table_window/plain_label.h"

#include <QFontMetricsF>
#include <QPaintEvent>
#include <QPainter>
#include <algorithm>
#include <cmath>

#include "platform/twips.h"

namespace karvelon {

PlainLabel* make_label(const QString& name, Place place, QWidget* parent) {
    auto* label = new PlainLabel(parent);
    label->setObjectName(name);
    label->setGeometry(pixels(place));
    return label;
}

void PlainLabel::paintEvent(QPaintEvent* event) {
    if (laid_out_.text() != text() || laid_out_font_ != font()) {
        laid_out_.setTextFormat(Qt::PlainText);
        laid_out_.setText(text());
        laid_out_.prepare(QTransform(), font());
        laid_out_font_ = font();
    }
    const QSizeF size = laid_out_.size();
    const Qt::Alignment align = alignment();
    qreal x = 0;
    if (align & Qt::AlignRight) {
        x = width() - size.width();
    } else if (align & Qt::AlignHCenter) {
        x = (width() - size.width()) / 2;
    }
    qreal y = (height() - size.height()) / 2;
    if (align & Qt::AlignTop) {
        y = 0;
    } else if (align & Qt::AlignBottom) {
        y = height() - size.height();
    }
    // Whole pixels, so that the glyphs come from the cache as drawn before.
    const QPoint at(qRound(x), qRound(y));
    // Labels overlap their neighbours by a pixel: a repaint of that edge alone draws nothing.
    if (!event->rect().intersects(QRect(at, size.toSize()))) {
        return;
    }
    QPainter painter(this);
    painter.setFont(font());
    painter.setPen(palette().color(foregroundRole()));
    painter.drawStaticText(at, laid_out_);
    // Static text leaves the font's underline out: drawn where Qt's own text puts it.
    if (font().underline()) {
        const QFontMetricsF metrics(font());
        const qreal thickness = std::max<qreal>(1, std::round(metrics.lineWidth()));
        const qreal baseline = at.y() + std::round(metrics.ascent());
        painter.fillRect(
            QRectF(at.x(), baseline + std::ceil(metrics.underlinePos()), size.width(), thickness),
            painter.pen().color());
    }
}

}  // namespace karvelon
