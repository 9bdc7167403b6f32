// The real message boxes.
#include "platform/message_boxes.h"

#include <QMessageBox>

namespace karvelon {

namespace {

constexpr const char* kTitle = "Karvelon";

// The text as the box shows it. Its lines are kept whole: the box grows to fit the longest (the
// final scores) rather than breaking lines where its usual width ends.
QString whole_lines(const QString& text) {
    return "<p style=\"white-space:pre\">" + text.toHtmlEscaped() + "</p>";
}

int run(QWidget* parent, const QString& text, QMessageBox::StandardButtons buttons) {
    QMessageBox box(QMessageBox::NoIcon, kTitle, QString(), buttons, parent);
    box.setTextFormat(Qt::RichText);
    box.setText(whole_lines(text));
    return box.exec();
}

}  // namespace

void MessageBoxes::show_message(QWidget* parent, const QString& text) {
    run(parent, text, QMessageBox::Ok);
}

bool MessageBoxes::ask_yes_no(QWidget* parent, const QString& text) {
    return run(parent, text, QMessageBox::Yes | QMessageBox::No) == QMessageBox::Yes;
}

}  // namespace karvelon
