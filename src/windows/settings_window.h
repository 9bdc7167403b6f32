// Settings: the window whose four drop-down lists are the settings in force, seeded from
// settings.txt when it loads and written back by its one button.
#pragma once

#include <QString>
#include <QWidget>
#include <array>

#include "game/table.h"
#include "platform/message_boxes.h"
#include "windows/settings_file.h"

class QComboBox;

namespace karvelon {

class SettingsWindow : public QWidget {
    Q_OBJECT

  public:
    // Loads the window hidden: every list at its default, then the values of settings.txt in
    // `folder`. `boxes` must outlive the window.
    SettingsWindow(const QString& folder, MessageBoxes& boxes, QWidget* parent = nullptr);

    // The lists as they stand, saved or not.
    Settings settings() const;
    SettingsChoice choice() const;

  signals:
    // cmdSave has written the file (or said why it could not) and hidden the window.
    void new_game_requested();
    // The window was closed; its owner unloads it.
    void closed();

  protected:
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

  private:
    void cmdSave_click();
    QString file_path() const;

    QString folder_;
    MessageBoxes& boxes_;
    std::array<QComboBox*, kSettingsLists.size()> lists_{};
};

}  // namespace karvelon
