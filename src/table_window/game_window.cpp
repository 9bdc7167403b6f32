// The main window.
#include "table_window/game_window.h"

#include <QPalette>

#include "platform/twips.h"

namespace karvelon {

namespace {
// The client area as the game lays it out; every control's place is inside it.
constexpr int kTableWidth = 15090;
constexpr int kTableHeight = 11460;

const QColor kFelt(0x1d, 0x5e, 0x3a);
}  // namespace

GameWindow::GameWindow(const LoadedCards& cards, QWidget* parent)
    : QMainWindow(parent), cards_(cards), table_(new QWidget(this)) {
    setObjectName("Game");
    setWindowTitle("Karvelon");

    table_->setObjectName("table");
    QPalette felt = table_->palette();
    felt.setColor(QPalette::Window, kFelt);
    table_->setPalette(felt);
    table_->setAutoFillBackground(true);
    // The controls sit at fixed places, so the table keeps its size.
    table_->setFixedSize(twips(kTableWidth), twips(kTableHeight));
    setCentralWidget(table_);
}

}  // namespace karvelon
