// The real message boxes.
#include "platform/message_boxes.h"

#include <QMessageBox>

namespace karvelon {

namespace {
constexpr const char* kTitle = "Karvelon";
}  // namespace

void MessageBoxes::show_message(QWidget* parent, const QString& text) {
    QMessageBox box(QMessageBox::NoIcon, kTitle, text, QMessageBox::Ok, parent);
    box.exec();
}

bool MessageBoxes::ask_yes_no(QWidget* parent, const QString& text) {
    QMessageBox box(QMessageBox::NoIcon, kTitle, text, QMessageBox::Yes | QMessageBox::No, parent);
    return box.exec() == QMessageBox::Yes;
}

}  // namespace karvelon
