// The card detail's label.
#include "table_window/detail_label.h"

#include <QFontMetrics>
#include <QPainter>
#include <QTextLayout>
#include <QTextOption>
#include <algorithm>

namespace karvelon {

DetailLabel::DetailLabel(QWidget* parent) : QLabel(parent) {}

// Defined here, where QTextLayout is a complete type, as the header only declares it and the
// unique_ptrs must delete it.
DetailLabel::~DetailLabel() = default;

QRect DetailLabel::text_area() const {
    const int m = margin();
    return contentsRect().adjusted(m, m, -m, -m);
}

// Rows are placed from (0, 0) and moved to the text area only when drawn or measured, so text,
// font and width alone decide whether the kept layout still holds.
void DetailLabel::lay_out() const {
    const QRect area = text_area();
    if (laid_out_.text == text() && laid_out_.font == font() && laid_out_.width == area.width()) {
        return;
    }
    laid_out_.text = text();
    laid_out_.font = font();
    laid_out_.width = area.width();
    laid_out_.paragraphs.clear();

    const QFontMetrics metrics(font());
    const int step = metrics.lineSpacing() - 1;
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    QStringList lines = text().split('\n');
    // A line break at the end starts no line of its own.
    while (!lines.isEmpty() && lines.last().isEmpty()) {
        lines.removeLast();
    }
    qreal y = 0;
    qreal widest = 0;
    qreal bottom = 0;
    for (const QString& line : lines) {
        auto layout = std::make_unique<QTextLayout>(line, font());
        layout->setTextOption(option);
        // Keeps the shaped glyphs after endLayout(), so that a repaint need not shape the text
        // again.
        layout->setCacheEnabled(true);
        layout->beginLayout();
        // An empty line between others still yields one row, and so keeps its blank space.
        for (QTextLine row = layout->createLine(); row.isValid(); row = layout->createLine()) {
            row.setLineWidth(area.width());
            row.setPosition(QPointF(0, y));
            widest = std::max(widest, row.naturalTextWidth());
            // The full row height, not the step: rows 16 high at a step of 15 start at 0, 15 and
            // 30, and end at 46.
            bottom = y + row.height();
            y += step;
        }
        layout->endLayout();
        laid_out_.paragraphs.push_back(std::move(layout));
    }
    laid_out_.extent = QRectF(0, 0, widest, bottom);
}

QRectF DetailLabel::text_rect() const {
    lay_out();
    return laid_out_.extent.translated(text_area().topLeft());
}

// QLabel's own painting is not called, so its alignment has no effect here.
void DetailLabel::paintEvent(QPaintEvent*) {
    lay_out();
    QPainter painter(this);
    painter.setPen(palette().color(foregroundRole()));
    const QPointF at = text_area().topLeft();
    for (const std::unique_ptr<QTextLayout>& paragraph : laid_out_.paragraphs) {
        paragraph->draw(&painter, at);
    }
}

}  // namespace karvelon
