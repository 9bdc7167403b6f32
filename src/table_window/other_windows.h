// The settings window and the discard-pile window, plugged into the main window: the settings
// the game reads, File, Settings, and the human's free build from the pile with the detail of
// its cards.
#pragma once

#include <QObject>
#include <QString>

#include "platform/message_boxes.h"
#include "platform/pictures.h"
#include "table_window/table_seams.h"
#include "windows/discard_pile_holder.h"
#include "windows/settings_holder.h"

namespace karvelon {

class GameWindow;

class OtherWindows : public QObject, public SettingsSource, public DiscardPileView {
    Q_OBJECT

  public:
    // Plugs itself into `window`; `folder` holds settings.txt. The window, the pictures and the
    // boxes must outlive this object.
    OtherWindows(GameWindow& window, const CardPictures& pictures, const QString& folder,
                 MessageBoxes& boxes);
    ~OtherWindows() override;
    OtherWindows(const OtherWindows&) = delete;
    OtherWindows& operator=(const OtherWindows&) = delete;

    // SettingsSource.
    Settings settings() override;
    void show_window() override;
    // DiscardPileView: the pile is the game's own discard pile.
    void open(std::string_view caption) override;
    void hide() override;

    SettingsHolder& settings_window() { return settings_; }
    DiscardPileHolder& discard_pile() { return pile_; }

  private:
    GameWindow& window_;
    SettingsHolder settings_;
    DiscardPileHolder pile_;
};

}  // namespace karvelon
