// Key preview: the main window sees each key pressed in it before the control that has the
// focus, and the key then goes on to that control as usual.
#pragma once

#include <QObject>
#include <QPointer>

class QWidget;
class QWindow;

namespace karvelon {

class KeyPreview : public QObject {
    Q_OBJECT

  public:
    // Watches the keys pressed in `window` (a top-level widget).
    explicit KeyPreview(QWidget* window);

  signals:
    // The key code of a key pressed in the window, whatever the modifiers.
    void key_down(int key);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void watch_window_handle();

    QWidget* window_;
    QPointer<QWindow> handle_;
};

}  // namespace karvelon
