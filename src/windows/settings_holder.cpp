// The settings window's lifecycle.
#include "windows/settings_holder.h"

#include <utility>

namespace karvelon {

SettingsHolder::SettingsHolder(QString folder, MessageBoxes& boxes, QWidget* owner)
    : folder_(std::move(folder)),
      boxes_(boxes),
      owner_(owner),
      window_([this] { return load(); }) {}

SettingsWindow* SettingsHolder::load() {
    auto* window = new SettingsWindow(folder_, boxes_, owner_);
    connect(window, &SettingsWindow::new_game_requested, this, &SettingsHolder::new_game_requested);
    connect(window, &SettingsWindow::closed, this, [this] { window_.unload(); });
    return window;
}

Settings SettingsHolder::settings() {
    return window_.get().settings();
}

void SettingsHolder::show() {
    SettingsWindow& window = window_.get();
    // Shown already, it stays where it is, but not minimised or behind another window: the
    // player asked to see it.
    window.showNormal();
    window.raise();
    window.activateWindow();
}

}  // namespace karvelon
