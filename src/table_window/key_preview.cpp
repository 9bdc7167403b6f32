// Key preview.
#include "table_window/key_preview.h"

#include <QApplication>
#include <QKeyEvent>
#include <QWidget>

namespace karvelon {

KeyPreview::KeyPreview(QWidget* window) : QObject(window), window_(window) {
    qApp->installEventFilter(this);
}

KeyPreview::~KeyPreview() {
    qApp->removeEventFilter(this);
}

bool KeyPreview::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::KeyPress || !watched->isWidgetType()) {
        return false;
    }
    // A key the focus widget leaves unused goes on to its parents, and the filter sees it again
    // for each; only its first receiver counts. That is the focus widget, or the window itself
    // when nothing in it has the focus. Keys of other windows (a menu, a message box) are theirs.
    QWidget* focus = QApplication::focusWidget();
    if (focus == nullptr || focus->window() != window_) {
        focus = window_;
    }
    if (watched == focus) {
        emit key_down(static_cast<QKeyEvent*>(event)->key());
    }
    return false;
}

}  // namespace karvelon
