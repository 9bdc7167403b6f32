// The pictures, decoded from their files' bytes when a control asks for one.
#include "platform/pictures.h"

#include <QBuffer>
#include <QImage>
#include <QImageReader>
#include <algorithm>
#include <future>
#include <thread>
#include <utility>

namespace karvelon {

namespace {

// The file's picture, decoded whole or, where a control of `size` is at most half its size,
// halved: the files are drawn at twice the size they are shown at, and the decoder halves a
// picture in its own transform with a quarter of the work and memory of decoding it whole. (Only
// even sizes halve exactly; Qt would finish odd ones its own way.) Null when the decoder refuses
// it. Safe on any thread once the application object exists.
QImage decoded(const QByteArray& file, QSize size) {
    QBuffer buffer;
    buffer.setData(file);
    QImageReader reader(&buffer, "jpg");
    reader.setDecideFormatFromContent(false);
    const QSize stored = reader.size();
    if (size.isValid() && stored.width() % 2 == 0 && stored.height() % 2 == 0 &&
        size.width() * 2 <= stored.width() && size.height() * 2 <= stored.height()) {
        reader.setScaledSize(stored / 2);
    }
    return reader.read();
}

// Scaled smoothly to `size`, or, for a picture that the checks at start-up let through and the
// decoder still refused, a clear picture of that size rather than a stopped table.
QImage fitted(const QImage& picture, QSize size) {
    if (picture.isNull()) {
        QImage clear(size, QImage::Format_ARGB32_Premultiplied);
        clear.fill(Qt::transparent);
        return clear;
    }
    return picture.size() == size
               ? picture
               : picture.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

QPixmap to_pixmap(QImage picture, qreal ratio) {
    QPixmap pixmap = QPixmap::fromImage(std::move(picture));
    // Set before it is kept: set on a shared copy, it would copy the picture.
    pixmap.setDevicePixelRatio(ratio);
    return pixmap;
}

// All of them: the 85 small pictures at the two sizes that show them and the 14 boards are a
// few megabytes.
constexpr std::size_t kKeepAll = 0;
constexpr std::size_t kKeepLast = 1;
// Enough to have the small pictures ready well before the first game is drawn.
constexpr std::size_t kPrepareThreads = 4;

}  // namespace

QPixmap CardPictures::give(Kept& kept, std::size_t most, const Shown& shown,
                           const QByteArray& file) {
    if (const auto found = kept.find(shown); found != kept.end()) {
        return found->second;
    }
    if (most != kKeepAll && kept.size() >= most) {
        kept.clear();
    }
    const QSize size(shown.width, shown.height);
    const QPixmap picture = to_pixmap(fitted(decoded(file, size), size), shown.ratio);
    kept.emplace(shown, picture);
    return picture;
}

// The small pictures decoded ahead, a slice of the cards to each thread.
struct CardPictures::Prepared {
    std::vector<QSize> sizes;
    qreal ratio;
    // pictures[card][k] is the card at sizes[k], there once its slice is done.
    std::array<std::vector<QImage>, kNumCatalogued> pictures;
    std::vector<std::future<void>> slices;
    std::size_t per_slice;

    // The card at that size and ratio, once its thread is done; null when it is not prepared.
    QImage* take(CardId card, QSize size, qreal at_ratio) {
        const auto found = std::find(sizes.begin(), sizes.end(), size);
        if (found == sizes.end() || at_ratio != ratio) {
            return nullptr;
        }
        const auto c = static_cast<std::size_t>(card);
        slices[c / per_slice].wait();
        return &pictures[c][static_cast<std::size_t>(found - sizes.begin())];
    }
};

CardPictures::CardPictures() = default;
CardPictures::~CardPictures() = default;

void CardPictures::prepare_card_pictures(std::span<const QSize> sizes, qreal ratio) const {
    if (prepared_ || sizes.empty()) {
        return;
    }
    auto prepared = std::make_unique<Prepared>();
    Prepared& p = *prepared;
    p.sizes.assign(sizes.begin(), sizes.end());
    p.ratio = ratio;
    // The first picture is decoded here, so that the decoder is loaded before the threads
    // share it.
    const auto prepare = [&p, this](std::size_t card) {
        // Decoded once for every size: the largest of them decides how.
        QSize largest;
        for (const QSize size : p.sizes) {
            largest = largest.expandedTo(size);
        }
        const QImage picture = decoded(card_[card], largest);
        for (const QSize size : p.sizes) {
            p.pictures[card].push_back(fitted(picture, size));
        }
    };
    prepare(0);
    const std::size_t threads =
        std::clamp<std::size_t>(std::thread::hardware_concurrency(), 1, kPrepareThreads);
    p.per_slice = (kNumCatalogued + threads - 1) / threads;
    for (std::size_t first = 0; first < kNumCatalogued; first += p.per_slice) {
        const std::size_t end = std::min<std::size_t>(kNumCatalogued, first + p.per_slice);
        p.slices.push_back(std::async(std::launch::async, [prepare, first, end] {
            for (std::size_t card = std::max<std::size_t>(first, 1); card < end; ++card) {
                prepare(card);
            }
        }));
    }
    prepared_ = std::move(prepared);
}

QPixmap CardPictures::card_picture(CardId card, QSize size, qreal ratio) const {
    const Shown wanted{card, size.width(), size.height(), ratio};
    if (prepared_ && !cards_kept_.contains(wanted)) {
        if (QImage* ready = prepared_->take(card, size, ratio)) {
            const QPixmap picture = to_pixmap(std::move(*ready), ratio);
            cards_kept_.emplace(wanted, picture);
            return picture;
        }
    }
    return give(cards_kept_, kKeepAll, wanted, card_.at(static_cast<std::size_t>(card)));
}

QPixmap CardPictures::card_big_picture(CardId card, QSize size, qreal ratio) const {
    return give(big_cards_kept_, kKeepLast, Shown{card, size.width(), size.height(), ratio},
                big_card_.at(static_cast<std::size_t>(card)));
}

QPixmap CardPictures::wonder_picture(WonderId wonder, QSize size, qreal ratio) const {
    return give(wonders_kept_, kKeepAll, Shown{wonder, size.width(), size.height(), ratio},
                wonder_.at(static_cast<std::size_t>(wonder)));
}

QString PictureError::message() const {
    return QString("The picture \"%1\" cannot be loaded: %2. Karvelon cannot start without it.")
        .arg(path, reason);
}

}  // namespace karvelon
