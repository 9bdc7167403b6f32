// The game log.
#include "table_window/game_log.h"

#include <QScrollBar>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextLayout>

#include "platform/qt_strings.h"
#include "platform/twips.h"
#include "table_window/table_places.h"

namespace karvelon {

GameLog::GameLog(QWidget* parent) : QPlainTextEdit(parent) {
    setObjectName("txtLog");
    setGeometry(pixels(kLog));
    setReadOnly(true);
    setLineWrapMode(QPlainTextEdit::NoWrap);
    // A horizontal scroll bar only: older lines are reached with the wheel or the keys.
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
}

void GameLog::add_line(std::string_view line) {
    pending_ << text_of(line);
    if (pending_.size() == 1) {
        // Shown at the latest once the events waiting now are handled.
        QMetaObject::invokeMethod(this, &GameLog::flush, Qt::QueuedConnection);
    }
}

void GameLog::flush() {
    if (pending_.isEmpty()) {
        return;
    }
    // One edit for the lines of a whole turn, so that the box lays them out once; and their
    // shaped text is kept, as the box repaints its lines at every turn.
    QTextCursor cursor(document());
    cursor.movePosition(QTextCursor::End);
    cursor.beginEditBlock();
    for (const QString& line : pending_) {
        if (shown_lines_ > 0 || &line != &pending_.front()) {
            cursor.insertBlock();
        }
        cursor.insertText(line);
        cursor.block().layout()->setCacheEnabled(true);
    }
    cursor.endEditBlock();
    shown_lines_ += static_cast<int>(pending_.size());
    pending_.clear();
    scroll_to_newest();
}

void GameLog::clear_lines() {
    if (!cleared_) {
        truncate_to(checkpoint_lines_);
        cleared_ = toPlainText();
    }
    pending_.clear();
    clear();
    shown_lines_ = 0;
}

void GameLog::checkpoint() {
    flush();
    checkpoint_lines_ = shown_lines_;
    cleared_.reset();
}

void GameLog::rollback() {
    pending_.clear();
    if (cleared_) {
        setPlainText(*cleared_);
        cleared_.reset();
        shown_lines_ = checkpoint_lines_;
    } else {
        truncate_to(checkpoint_lines_);
    }
    scroll_to_newest();
}

void GameLog::truncate_to(int lines) {
    if (shown_lines_ <= lines) {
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
    shown_lines_ = lines;
}

void GameLog::scroll_to_newest() {
    // As a caret after the last line end would: the newest line in view, from its start. The
    // box scrolls by lines, so no line needs laying out to find the end.
    verticalScrollBar()->setValue(verticalScrollBar()->maximum());
    horizontalScrollBar()->setValue(0);
}

}  // namespace karvelon
