// picture_table: the table's picture controls alone, for bench/measure-start-up to weigh what
// the pictures cost at start-up and after every card was hovered, apart from the rest of the
// window. It starts as the program does (load_cards, then the window), shows a pack in
// imgDraft, a board in imgWonder and a pseudo-card in each panel, and answers the probe as the
// table does: the key R brings the next pack of bench/hover_packs.h, where the table would load
// a save holding it, and moving over a pack card shows its large picture in imgDetails.
#include <QApplication>
#include <QEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QMainWindow>
#include <QMenuBar>
#include <array>
#include <cstdio>
#include <variant>

#include "hover_packs.h"
#include "platform/pictures.h"
#include "platform/program_folder.h"
#include "platform/twips.h"

namespace karvelon {
namespace {

class PictureTable : public QMainWindow {
  public:
    explicit PictureTable(const CardPictures& pictures) : pictures_(pictures) {
        setWindowTitle("Karvelon");
        menuBar()->addMenu("File");
        auto* table = new QWidget(this);
        table->setFixedSize(twips(15090), twips(11460));
        setCentralWidget(table);

        details_ = image(table, twips_rect(120, 120, 3120, 4800));
        wonder_ = image(table, twips_rect(3360, 120, 9240, 3480));
        for (int i = 0; i < hover::kSlots; ++i) {
            draft_[static_cast<std::size_t>(i)] =
                image(table, twips_rect(3480 + 1560 * i, 4080, 1545, 600));
            draft_[static_cast<std::size_t>(i)]->setMouseTracking(true);
            draft_[static_cast<std::size_t>(i)]->installEventFilter(this);
        }
        for (int p = 0; p < 3; ++p) {
            QLabel* slot = image(table, twips_rect(120 + 4920 * p, 9120, 1545, 600));
            slot->setPixmap(picture(slot, [&](QSize size) {
                return pictures_.card_picture(static_cast<CardId>(kNumCards + p), size);
            }));
        }
        show_pack();
    }

  protected:
    void keyPressEvent(QKeyEvent* event) override {
        if (event->key() == Qt::Key_R) {
            pack_ = (pack_ + 1) % hover::kPacks;
            show_pack();
        }
    }

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::MouseMove) {
            for (int i = 0; i < hover::kSlots; ++i) {
                if (watched == draft_[static_cast<std::size_t>(i)]) {
                    const auto card = static_cast<CardId>(hover::pack_card(pack_, i));
                    details_->setPixmap(picture(details_, [&](QSize size) {
                        return pictures_.card_big_picture(card, size);
                    }));
                }
            }
        }
        return false;
    }

  private:
    static QLabel* image(QWidget* table, QRect place) {
        auto* label = new QLabel(table);
        label->setGeometry(place);
        return label;
    }

    // A picture for `label`, asked for in device pixels as the table asks for it.
    template <typename Get>
    static QPixmap picture(QLabel* label, Get get) {
        const qreal ratio = label->devicePixelRatioF();
        QPixmap pixmap = get((QSizeF(label->size()) * ratio).toSize());
        pixmap.setDevicePixelRatio(ratio);
        return pixmap;
    }

    void show_pack() {
        for (int i = 0; i < hover::kSlots; ++i) {
            QLabel* slot = draft_[static_cast<std::size_t>(i)];
            const auto card = static_cast<CardId>(hover::pack_card(pack_, i));
            slot->setPixmap(
                picture(slot, [&](QSize size) { return pictures_.card_picture(card, size); }));
        }
        const auto board = static_cast<WonderId>(pack_ % kNumWonders);
        wonder_->setPixmap(
            picture(wonder_, [&](QSize size) { return pictures_.wonder_picture(board, size); }));
    }

    const CardPictures& pictures_;
    QLabel* details_;
    QLabel* wonder_;
    std::array<QLabel*, hover::kSlots> draft_{};
    int pack_ = 0;
};

}  // namespace
}  // namespace karvelon

int main(int argc, char** argv) {
    // In the program's order: the files are read while the application connects to the display.
    karvelon::CardsLoading loading(karvelon::program_folder());
    QApplication app(argc, argv);
    const karvelon::LoadCardsResult loaded = loading.finish();
    const auto* cards = std::get_if<std::unique_ptr<const karvelon::LoadedCards>>(&loaded);
    if (cards == nullptr) {
        std::fprintf(stderr, "picture_table: %s\n",
                     qUtf8Printable(std::get<karvelon::PictureError>(loaded).message()));
        return 1;
    }
    karvelon::PictureTable window((*cards)->pictures);
    window.show();
    return app.exec();
}
