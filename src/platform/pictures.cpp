// Loading the catalogue and its pictures.
#include "platform/pictures.h"

#include <QFileInfo>
#include <QImageReader>
#include <utility>

namespace karvelon {

struct PictureSlot {
    std::string file;
    QImage* picture;
};

// The one place that fixes the order of reading, for load_cards and picture_files alike.
class PictureSlots {
  public:
    static std::vector<PictureSlot> of(const Catalogue& catalogue, CardPictures& pictures) {
        std::vector<PictureSlot> entries;
        for (CardId i = 0; i < kNumCatalogued; ++i) {
            const auto at = static_cast<std::size_t>(i);
            entries.push_back({card_picture_file(catalogue, i), &pictures.card_[at]});
            entries.push_back({card_big_picture_file(catalogue, i), &pictures.big_card_[at]});
        }
        for (WonderId w = 0; w < kNumWonders; ++w) {
            entries.push_back({wonder_picture_file(catalogue, w),
                               &pictures.wonder_[static_cast<std::size_t>(w)]});
        }
        return entries;
    }
};

namespace {

QPixmap scaled(const QImage& picture, QSize size) {
    return QPixmap::fromImage(
        picture.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
}

std::variant<QImage, PictureError> decode(const QString& path) {
    if (!QFileInfo(path).isFile()) {
        return PictureError{path, "the file is missing"};
    }
    QImageReader reader(path, "jpg");
    // The name says JPEG; a file that is something else is as unusable as a broken one.
    reader.setDecideFormatFromContent(false);
    QImage image = reader.read();
    if (image.isNull()) {
        return PictureError{path,
                            "it is not a readable JPEG picture (" + reader.errorString() + ")"};
    }
    return image;
}

}  // namespace

QPixmap CardPictures::card_picture(CardId card, QSize size) const {
    return scaled(card_.at(static_cast<std::size_t>(card)), size);
}

QPixmap CardPictures::card_big_picture(CardId card, QSize size) const {
    return scaled(big_card_.at(static_cast<std::size_t>(card)), size);
}

QPixmap CardPictures::wonder_picture(WonderId wonder, QSize size) const {
    return scaled(wonder_.at(static_cast<std::size_t>(wonder)), size);
}

QString PictureError::message() const {
    return QString("The picture \"%1\" cannot be loaded: %2. Karvelon cannot start without it.")
        .arg(path, reason);
}

std::vector<std::string> picture_files(const Catalogue& catalogue) {
    CardPictures unused;
    std::vector<std::string> files;
    for (PictureSlot& slot : PictureSlots::of(catalogue, unused)) {
        files.push_back(std::move(slot.file));
    }
    return files;
}

QString picture_path(const QString& program_folder, const std::string& file) {
    return program_folder + "/images/" + QString::fromStdString(file);
}

LoadCardsResult load_cards(const QString& program_folder) {
    auto cards = std::make_unique<LoadedCards>();
    cards->catalogue = build_catalogue();
    for (const PictureSlot& slot : PictureSlots::of(cards->catalogue, cards->pictures)) {
        auto picture = decode(picture_path(program_folder, slot.file));
        if (auto* error = std::get_if<PictureError>(&picture)) {
            return std::move(*error);
        }
        *slot.picture = std::get<QImage>(std::move(picture));
    }
    return std::unique_ptr<const LoadedCards>(std::move(cards));
}

}  // namespace karvelon
