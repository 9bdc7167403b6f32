// The real message boxes.
#include "platform/message_boxes.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QTextLayout>
#include <QVBoxLayout>
#include <algorithm>

namespace karvelon {

namespace {

constexpr const char* kTitle = "Karvelon";
// A message's lines wrap at about the width of the desktop's own message boxes.
constexpr int kMessageWidth = 420;
// What the window system's frame may take of the screen's width, on both sides.
constexpr int kFrameAllowance = 40;

QString without_trailing_blanks(QString line) {
    while (!line.isEmpty() && line.back().isSpace()) {
        line.chop(1);
    }
    return line;
}

// The lines of `text`, each broken where it is wider than `width`: at a space, or, in a word
// wider than that (a path), anywhere.
QString broken_lines(const QString& text, const QFont& font, int width) {
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    QStringList rows;
    for (const QString& line : text.split('\n')) {
        QTextLayout layout(line, font);
        layout.setTextOption(option);
        layout.beginLayout();
        for (QTextLine row = layout.createLine(); row.isValid(); row = layout.createLine()) {
            row.setLineWidth(width);
            // The blank a line breaks at is not shown.
            rows << without_trailing_blanks(line.mid(row.textStart(), row.textLength()));
        }
        layout.endLayout();
    }
    return rows.join('\n');
}

// A modal box with the text and the buttons, titled "Karvelon", with no icon. Its size follows
// its text, which is shown whole: a message's lines wrap to the usual width of a message box,
// while a question's lines, laid out as the game gives them, are kept as long as the screen has
// room for them.
class Box : public QDialog {
  public:
    enum class Kind { kMessage, kQuestion };

    Box(QWidget* parent, const QString& text, Kind kind) : QDialog(parent), kind_(kind) {
        setWindowTitle(kTitle);
        auto* label = new QLabel(this);
        label->setObjectName("boxText");
        label->setTextFormat(Qt::PlainText);
        label->setAlignment(Qt::AlignLeft | Qt::AlignTop);

        const bool question = kind == Kind::kQuestion;
        auto* buttons = new QDialogButtonBox(
            question ? QDialogButtonBox::Yes | QDialogButtonBox::No : QDialogButtonBox::Ok, this);
        buttons->button(question ? QDialogButtonBox::Yes : QDialogButtonBox::Ok)->setDefault(true);
        connect(buttons, &QDialogButtonBox::clicked, this,
                [this, buttons](QAbstractButton* b) { done(buttons->standardButton(b)); });

        auto* layout = new QVBoxLayout(this);
        layout->addWidget(label);
        layout->addWidget(buttons);
        layout->setSizeConstraint(QLayout::SetFixedSize);

        const QScreen* screen =
            parent != nullptr ? parent->screen() : QGuiApplication::primaryScreen();
        const QMargins margins = layout->contentsMargins();
        const int room = screen->availableGeometry().width() - margins.left() - margins.right() -
                         kFrameAllowance;
        const int width = question ? room : std::min(kMessageWidth, room);
        label->setText(broken_lines(text, label->font(), std::max(width, 1)));
    }

  protected:
    // Escape and the close box: a message closes as with OK, a question waits for its answer.
    void reject() override {
        if (kind_ == Kind::kMessage) {
            QDialog::reject();
        }
    }

  private:
    Kind kind_;
};

}  // namespace

void MessageBoxes::show_message(QWidget* parent, const QString& text) {
    Box(parent, text, Box::Kind::kMessage).exec();
}

bool MessageBoxes::ask_yes_no(QWidget* parent, const QString& text) {
    return Box(parent, text, Box::Kind::kQuestion).exec() == QDialogButtonBox::Yes;
}

}  // namespace karvelon
