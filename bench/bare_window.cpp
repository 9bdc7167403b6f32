// bare_window: the yardstick for Karvelon's start-up, a Qt Widgets window and nothing else,
// of the same size and caption as the table: a client area of 1006 x 764 pixels below a menu
// bar with the one menu "File".
#include <QApplication>
#include <QMainWindow>
#include <QMenuBar>
#include <QWidget>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QMainWindow window;
    window.setWindowTitle("Karvelon");
    window.menuBar()->addMenu("File");
    auto* table = new QWidget(&window);
    table->setFixedSize(1006, 764);
    window.setCentralWidget(table);
    window.show();
    return app.exec();
}
