// The settings window.
#include "windows/settings_window.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QDir>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>

#include "game/files.h"
#include "platform/fonts.h"
#include "platform/qt_strings.h"
#include "platform/twips.h"

namespace karvelon {

namespace {

constexpr int kClientWidth = 4950;
constexpr int kClientHeight = 3750;

// One row per list, in the order of kSettingsLists: its label, then the list.
struct Row {
    const char* label_name;
    Place label;
    Place list;
};

constexpr std::array<Row, kSettingsLists.size()> kRows{{
    {"Label1", {120, 240, 2295, 615}, {2520, 240, 735, 315}},
    {"Label2", {120, 840, 2295, 615}, {2400, 840, 1815, 315}},
    {"Label3", {120, 1440, 2295, 615}, {2400, 1440, 1815, 315}},
    {"Label4", {120, 2040, 2295, 615}, {2400, 2040, 1815, 315}},
}};
constexpr Place kSaveButton{360, 2880, 2775, 615};

}  // namespace

SettingsWindow::SettingsWindow(const QString& folder, MessageBoxes& boxes, QWidget* parent)
    // A dialog, so that the window system keeps it above its owner, the table; it never blocks it.
    : QWidget(parent, Qt::Dialog), folder_(folder), boxes_(boxes) {
    setObjectName("Settings");
    setWindowTitle("Settings");
    setFixedSize(twips(kClientWidth), twips(kClientHeight));

    // The main window's faces, so that one font name is one face everywhere.
    setFont(sans_font(8.25));
    const QFont label_font = slab_font(12, false);
    for (std::size_t i = 0; i < kSettingsLists.size(); ++i) {
        const SettingsList& list = kSettingsLists[i];
        auto* label = new QLabel(text_of(list.label), this);
        label->setObjectName(kRows[i].label_name);
        label->setFont(label_font);
        label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        label->setWordWrap(true);
        label->setGeometry(pixels(kRows[i].label));

        auto* combo = new QComboBox(this);
        combo->setObjectName(text_of(list.name));
        for (const std::string_view item : list.items) {
            combo->addItem(text_of(item));
        }
        combo->setCurrentIndex(list.default_item);
        combo->setGeometry(pixels(kRows[i].list));
        lists_[i] = combo;
    }

    auto* save = new QPushButton("Save Changes and Start New Game", this);
    save->setObjectName("cmdSave");
    save->setGeometry(pixels(kSaveButton));
    // Enter on the focused button presses it, as on a dialog's buttons.
    save->setAutoDefault(true);
    connect(save, &QPushButton::clicked, this, &SettingsWindow::cmdSave_click);

    // A missing or unreadable file leaves the defaults, as do a damaged one and one that is no
    // file at all (a FIFO, which would block an ordinary open).
    ReadableFile file(path_of(file_path()));
    std::string contents(kSettingsReadLimit, '\0');
    contents.resize(file.read(contents));
    if (file.fault() == ReadFault::kNone) {
        const SettingsChoice stored = read_settings(contents);
        for (std::size_t i = 0; i < lists_.size(); ++i) {
            lists_[i]->setCurrentIndex(stored[i]);
        }
    }
}

Settings SettingsWindow::settings() const {
    return Settings{lists_[0]->currentText().toStdString(), lists_[1]->currentIndex(),
                    lists_[2]->currentText().toStdString(), lists_[3]->currentText().toStdString()};
}

SettingsChoice SettingsWindow::choice() const {
    SettingsChoice choice{};
    for (std::size_t i = 0; i < lists_.size(); ++i) {
        choice[i] = lists_[i]->currentIndex();
    }
    return choice;
}

QString SettingsWindow::file_path() const {
    return folder_ + "/" + text_of(kSettingsFile);
}

void SettingsWindow::cmdSave_click() {
    // Replaced whole, so a crash or a full disk leaves the old file or the new, never a part.
    const QString path = file_path();
    if (const std::optional<FileError> fault =
            replace_file(path_of(path), write_settings(choice()))) {
        const QString text(
            "The settings could not be saved to \"%1\": %2. The new game uses "
            "them all the same, but Karvelon will not remember them next time.");
        boxes_.show_message(
            this, text.arg(QDir::toNativeSeparators(path), QString::fromStdString(fault->reason)));
    }
    hide();
    emit new_game_requested();
}

void SettingsWindow::closeEvent(QCloseEvent* event) {
    event->accept();
    emit closed();
}

void SettingsWindow::keyPressEvent(QKeyEvent* event) {
    // Escape does what the close box does: the choices not saved are given up.
    if (event->matches(QKeySequence::Cancel)) {
        close();
        return;
    }
    QWidget::keyPressEvent(event);
}

}  // namespace karvelon
