// txtLog, the game log: one line for each thing that happened, the newest in view. Lines are
// shown together when the event that logged them is over, or before a message box opens, and
// the log can be taken back to a checkpoint, so that an event that failed leaves no line behind.
#pragma once

#include <QPlainTextEdit>
#include <QStringList>
#include <optional>
#include <string_view>

namespace karvelon {

class GameLog : public QPlainTextEdit {
    Q_OBJECT

  public:
    explicit GameLog(QWidget* parent);

    void add_line(std::string_view line);
    void clear_lines();
    // Shows the lines added since, scrolled to the newest.
    void flush();

    // Marks where the log stands; rollback() brings it back there.
    void checkpoint();
    void rollback();

  private:
    // Drops the shown lines after the first `lines`.
    void truncate_to(int lines);
    void scroll_to_newest();

    QStringList pending_;
    int shown_lines_ = 0;
    int checkpoint_lines_ = 0;
    // The log as it stood at the checkpoint, once it has been cleared since.
    std::optional<QString> cleared_;
};

}  // namespace karvelon
