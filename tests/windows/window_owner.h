// A stand-in for the main window as the settings and discard-pile windows meet it: it owns the
// game and wires the two windows to it the way the main window does, on a headless table.
#pragma once

#include <QString>
#include <string>
#include <vector>

#include "game/game.h"
#include "game/headless_table.h"
#include "platform/message_boxes.h"
#include "platform/pictures.h"
#include "windows/discard_pile_holder.h"
#include "windows/settings_holder.h"

namespace karvelon {

// Message boxes that never wait: they note the text and answer as told.
class RecordingBoxes : public MessageBoxes {
  public:
    void show_message(QWidget*, const QString& text) override { messages.push_back(text); }
    bool ask_yes_no(QWidget*, const QString& text) override {
        questions.push_back(text);
        return answer_yes;
    }

    std::vector<QString> messages;
    std::vector<QString> questions;
    bool answer_yes = true;
};

struct Hover {
    CardId card;
    float x;
    float y;
    int width;
    int height;
    bool operator==(const Hover&) const = default;
};

class WindowOwner : public HeadlessTable {
  public:
    // settings.txt and the saves live in `folder`.
    WindowOwner(const LoadedCards& cards, const QString& folder);

    Settings settings() override { return settings_window.settings(); }
    void open_discard_pile(std::string_view caption) override;
    void hide_discard_pile() override;

    RecordingBoxes boxes;
    SettingsHolder settings_window;
    DiscardPileHolder discard_pile;
    Game game;

    // What the windows told their owner.
    int new_games_asked = 0;
    int user_closes = 0;
    std::vector<int> clicked_slots;
    std::vector<Hover> hovers;
};

}  // namespace karvelon
