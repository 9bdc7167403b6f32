// The link labels.
#include "table_window/link_label.h"

#include <QMouseEvent>

#include "platform/fonts.h"
#include "platform/qt_strings.h"
#include "platform/twips.h"
#include "platform/web_links.h"

namespace karvelon {

namespace {

// QColor::lighter() takes a percentage and multiplies the colour's brightness by it, so a
// brightness of 100 becomes 160.
constexpr int kLighter = 160;  // percent

}  // namespace

// The address is put together once, from site and path, and kept for the click.
LinkLabel::LinkLabel(const Link& link, QWidget* parent)
    : PlainLabel(text_of(link.caption), parent), address_(text_of(link.site) + text_of(link.path)) {
    setObjectName(text_of(link.name));
    setGeometry(pixels(link.place));
    setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    QFont font = sans_font(8.25);
    font.setUnderline(true);
    setFont(font);
    // The highlight colour, lightened to read on the table's dark ground.
    QPalette colours = palette();
    colours.setColor(QPalette::WindowText, colours.color(QPalette::Highlight).lighter(kLighter));
    setPalette(colours);
    setCursor(Qt::PointingHandCursor);
}

void LinkLabel::mouseReleaseEvent(QMouseEvent* event) {
    // Qt sends the release to the label that was pressed, even when the pointer has left it.
    // Testing the position lets a person cancel by dragging away.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) {
        open_web_address(address_);
    }
}

}  // namespace karvelon
