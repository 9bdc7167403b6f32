// The message boxes the windows show, behind one small interface so that tests can answer them
// without a modal box ever waiting for a click.
#pragma once

#include <QString>

class QWidget;

namespace karvelon {

class MessageBoxes {
  public:
    virtual ~MessageBoxes() = default;

    // A modal message with an OK button, titled "Karvelon". Lines wider than the box wrap.
    virtual void show_message(QWidget* parent, const QString& text);
    // A modal question with Yes and No and no icon, titled "Karvelon"; true for Yes. Only the
    // two buttons answer it, and its lines stand as given while the screen has room for them.
    virtual bool ask_yes_no(QWidget* parent, const QString& text);
};

}  // namespace karvelon
