// The game log.
#include "table_window/game_log.h"

#include <QScrollBar>
#include <QTextBlock>
#include <QTextCursor>

#include "table_window/placing.h"

namespace karvelon {

GameLog::GameLog(QWidget* parent) : QPlainTextEdit(parent) {
    setObjectName("txtLog");
    setGeometry(pixels(kLog));
    setReadOnly(true);
    setLineWrapMode(QPlainTextEdit::NoWrap);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
}

void GameLog::add_line(std::string_view line) {
    appendPlainText(QString::fromUtf8(line.data(), static_cast<qsizetype>(line.size())));
    ++lines_;
    scroll_to_newest();
}

void GameLog::clear_lines() {
    if (!cleared_) {
        truncate_to(checkpoint_lines_);
        cleared_ = toPlainText();
    }
    clear();
    lines_ = 0;
}

void GameLog::checkpoint() {
    checkpoint_lines_ = lines_;
    cleared_.reset();
}

void GameLog::rollback() {
    if (cleared_) {
        setPlainText(*cleared_);
        cleared_.reset();
        lines_ = checkpoint_lines_;
    } else {
        truncate_to(checkpoint_lines_);
    }
    scroll_to_newest();
}

void GameLog::truncate_to(int lines) {
    if (lines_ <= lines) {
        return;
    }
    if (lines == 0) {
        clear();
    } else {
        QTextCursor cursor(document()->findBlockByNumber(lines - 1));
        cursor.movePosition(QTextCursor::EndOfBlock);
        cursor.movePosition(QTextCursor::End, QTextCursor::KeepAnchor);
        cursor.removeSelectedText();
    }
    lines_ = lines;
}

void GameLog::scroll_to_newest() {
    // As a caret after the last line end would: the newest line in view, from its start.
    moveCursor(QTextCursor::End);
    ensureCursorVisible();
    horizontalScrollBar()->setValue(0);
}

}  // namespace karvelon
