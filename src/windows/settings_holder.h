// The settings window's lifecycle for its owner, the main window: the first read of a setting
// loads the window hidden, the menu shows it, and closing it unloads it with its unsaved choices,
// so that the next read loads it again from the defaults and settings.txt.
#pragma once

#include <QObject>
#include <QString>

#include "game/table.h"
#include "platform/message_boxes.h"
#include "windows/settings_window.h"
#include "windows/window_holder.h"

namespace karvelon {

class SettingsHolder : public QObject {
    Q_OBJECT

  public:
    // `folder` holds settings.txt; `boxes` must outlive the holder. The window, once loaded,
    // stays above `owner` and never blocks it.
    SettingsHolder(QString folder, MessageBoxes& boxes, QWidget* owner = nullptr);

    // The settings the game reads, loading the window hidden when it is not loaded.
    Settings settings();
    // File, Settings: shows the one window, loading it first when needed; when it is shown
    // already, only brings it to the front.
    void show();

    // The window while it is loaded, else null.
    SettingsWindow* window() const { return window_.loaded(); }

  signals:
    // The save button asks for a new game, which reads the lists as they stand.
    void new_game_requested();

  private:
    SettingsWindow* load();

    QString folder_;
    MessageBoxes& boxes_;
    QWidget* owner_;
    WindowHolder<SettingsWindow> window_;
};

}  // namespace karvelon
