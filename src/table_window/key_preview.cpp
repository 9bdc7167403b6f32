// Key preview.
#include "table_window/key_preview.h"

#include <QApplication>
#include <QKeyEvent>
#include <QWidget>
#include <QWindow>

namespace karvelon {

KeyPreview::KeyPreview(QWidget* window) : QObject(window), window_(window) {
    // The window system's window exists once the widget is shown.
    window_->installEventFilter(this);
    watch_window_handle();
}

void KeyPreview::watch_window_handle() {
    QWindow* handle = window_->windowHandle();
    if (handle == nullptr || handle == handle_) {
        return;
    }
    if (handle_ != nullptr) {
        handle_->removeEventFilter(this);
    }
    handle->installEventFilter(this);
    handle_ = handle;
}

bool KeyPreview::eventFilter(QObject* watched, QEvent* event) {
    if (watched == window_) {
        if (event->type() == QEvent::Show || event->type() == QEvent::WinIdChange) {
            watch_window_handle();
        }
        return false;
    }
    // The window system's window gets each key pressed in the window once, before Qt hands it
    // to the focus widget and, should that leave it, up to its parents. Whatever happens while
    // the key is handled (a message box taking the focus and giving it back), it is one key.
    // Keys of other windows (a message box) are theirs, and so are those that Qt passes on to
    // an open menu or list.
    if (watched == handle_ && event->type() == QEvent::KeyPress &&
        QApplication::activePopupWidget() == nullptr) {
        emit key_down(static_cast<QKeyEvent*>(event)->key());
    }
    return false;
}

}  // namespace karvelon
