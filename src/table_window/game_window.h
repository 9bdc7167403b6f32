// Game: the main window, the table the whole game is played on.
#pragma once

#include <QMainWindow>

#include "platform/pictures.h"

namespace karvelon {

class GameWindow : public QMainWindow {
    Q_OBJECT

  public:
    // The pictures and the catalogue stay owned by the caller and must outlive the window.
    explicit GameWindow(const LoadedCards& cards, QWidget* parent = nullptr);

    // The client area, on which the controls are placed in twips.
    QWidget* table() const { return table_; }

  private:
    const LoadedCards& cards_;
    QWidget* table_;
};

}  // namespace karvelon
