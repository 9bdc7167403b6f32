// Loading the catalogue and its pictures: every file read and checked before the first window
// opens, on a thread of its own.
#include <future>
#include <utility>

#include "game/files.h"
#include "platform/jpeg_structure.h"
#include "platform/pictures.h"
#include "platform/qt_strings.h"

namespace karvelon {

struct PictureSlot {
    std::string file;
    QByteArray* picture;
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

// The first slot, in reading order, whose file could not be used.
struct Fault {
    std::size_t slot;
    PictureError error;
};

QString cannot_be_read(const std::string& reason) {
    return "it cannot be read (" + QString::fromStdString(reason) + ")";
}

// Why the bytes of a picture file cannot be shown, or an empty text when they can. The walk
// over the markers is certain to find an empty file, a cut one and one that is no JPEG (see
// jpeg_structure.cpp).
QString structure_fault(const QByteArray& bytes) {
    switch (jpeg_structure(bytes)) {
        case JpegStructure::kWhole:
            return {};
        case JpegStructure::kEmpty:
            return "the file is empty";
        case JpegStructure::kNotAJpeg:
            return "it is not a JPEG picture";
        case JpegStructure::kCutShort:
            return "it is cut short";
        case JpegStructure::kDamaged:
            return "it is a damaged JPEG picture";
    }
    return {};
}

// The largest picture the tool draws, a board at twice the size it is shown at, is some
// 120 KB: a file many times that is no picture of the game, and is not read into memory.
constexpr std::uint64_t kPictureFileLimit = 16 << 20;

// Read without QFile, so that the reading thread makes no QObject before the application
// object exists.
std::variant<QByteArray, PictureError> read_picture(const QString& path) {
    ReadableFile file(path_of(path));
    switch (file.fault()) {
        case ReadFault::kNone:
            break;
        case ReadFault::kMissing:
            return PictureError{path, "the file is missing"};
        case ReadFault::kNotAFile:
            return PictureError{path, "it is not a file"};
        case ReadFault::kUnreadable:
            return PictureError{path, cannot_be_read(file.reason())};
    }
    if (file.size() > kPictureFileLimit) {
        return PictureError{path, QString("it is %1 bytes long, far more than any picture of the "
                                          "game")
                                      .arg(file.size())};
    }
    QByteArray bytes(static_cast<qsizetype>(file.size()), Qt::Uninitialized);
    // A file cut while it is read shows as cut short below.
    bytes.resize(static_cast<qsizetype>(
        file.read(std::span(bytes.data(), static_cast<std::size_t>(bytes.size())))));
    if (file.fault() != ReadFault::kNone) {
        return PictureError{path, cannot_be_read(file.reason())};
    }
    if (const QString fault = structure_fault(bytes); !fault.isEmpty()) {
        return PictureError{path, fault};
    }
    // The decoder's reading of the header, up to the picture data, refuses most of what a full
    // decode would refuse; what it lets through shows as a clear picture (see pictures.cpp).
    if (!jpeg_header_is_sound(bytes)) {
        return PictureError{path, "its JPEG header is damaged"};
    }
    return bytes;
}

// Reads the files in order, up to the first that cannot be used.
std::optional<Fault> read_files(const QString& folder, const std::vector<PictureSlot>& order) {
    for (std::size_t i = 0; i < order.size(); ++i) {
        auto picture = read_picture(picture_path(folder, order[i].file));
        if (auto* error = std::get_if<PictureError>(&picture)) {
            return Fault{i, std::move(*error)};
        }
        *order[i].picture = std::get<QByteArray>(std::move(picture));
    }
    return std::nullopt;
}

}  // namespace

struct CardsLoading::Reading {
    QString folder;
    std::unique_ptr<LoadedCards> cards = std::make_unique<LoadedCards>();
    std::vector<PictureSlot> order;
    // Last, so that it goes first: a future of std::async waits for its thread, which uses the
    // members above.
    std::future<std::optional<Fault>> files;
};

CardsLoading::CardsLoading(const QString& program_folder) : reading_(std::make_unique<Reading>()) {
    Reading& r = *reading_;
    r.folder = program_folder;
    r.cards->catalogue = build_catalogue();
    r.order = PictureSlots::of(r.cards->catalogue, r.cards->pictures);
    r.files = std::async(std::launch::async, read_files, std::cref(r.folder), std::cref(r.order));
}

CardsLoading::~CardsLoading() = default;

LoadCardsResult CardsLoading::finish() {
    Reading& r = *reading_;
    // Every check runs in reading order on the reading thread, so the first bad picture is the
    // one named, whichever check finds it.
    std::optional<Fault> first = r.files.get();
    if (first) {
        return std::move(first->error);
    }
    return std::unique_ptr<const LoadedCards>(std::move(r.cards));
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
    return CardsLoading(program_folder).finish();
}

}  // namespace karvelon
