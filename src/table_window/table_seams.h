// What the main window asks of the settings window and of the discard-pile window, each behind
// one small interface, with the stand-ins the window uses until they are plugged in.
#pragma once

#include <string_view>

#include "game/table.h"

namespace karvelon {

// The settings in force, as the settings window's lists hold them.
class SettingsSource {
  public:
    virtual ~SettingsSource() = default;
    // Read whenever the game needs a setting.
    virtual Settings settings() = 0;
    // File, Settings: shows the settings window without blocking the table.
    virtual void show_window() = 0;
};

// Without a settings window: the defaults, and nothing to show.
class DefaultSettings : public SettingsSource {
  public:
    Settings settings() override { return Settings{}; }
    void show_window() override {}
};

// The discard-pile window, which shows the pile (the game's `discards`) for the human's free
// build and calls back the main window's take_free_build and give_up_free_build.
class DiscardPileView {
  public:
    virtual ~DiscardPileView() = default;
    virtual void open(std::string_view caption) = 0;
    virtual void hide() = 0;
};

// Without a discard-pile window: nothing to show.
class NoDiscardPile : public DiscardPileView {
  public:
    void open(std::string_view) override {}
    void hide() override {}
};

}  // namespace karvelon
