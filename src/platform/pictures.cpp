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

// Pictures on their way, decoded on threads of their own: each is taken, waited for if its
// thread is not done, by the first request for it, and kept from then on like any other.
struct CardPictures::Ahead {
    std::map<Shown, std::shared_future<QImage>> cards;
    std::map<Shown, std::shared_future<QImage>> wonders;
    // Last, so that the threads are done before the futures they fulfil go.
    std::vector<std::future<void>> work;
};

std::optional<QPixmap> CardPictures::take_ahead(Kind kind, const Shown& shown) const {
    if (kind == Kind::kBigCard) {
        return std::nullopt;
    }
    auto& ahead = kind == Kind::kWonder ? ahead_->wonders : ahead_->cards;
    const auto found = ahead.find(shown);
    if (found == ahead.end()) {
        return std::nullopt;
    }
    const QPixmap picture = to_pixmap(found->second.get(), shown.ratio);
    ahead.erase(found);
    return picture;
}

CardPictures::CardPictures() : ahead_(std::make_unique<Ahead>()) {}
CardPictures::~CardPictures() = default;

void CardPictures::prepare_card_pictures(std::span<const QSize> sizes, qreal ratio) const {
    if (sizes.empty()) {
        return;
    }
    // Each card is decoded once for all the sizes; the largest of them decides how.
    QSize largest;
    for (const QSize size : sizes) {
        largest = largest.expandedTo(size);
    }
    using Promises = std::vector<std::promise<QImage>>;
    const auto prepare = [this, largest, sizes = std::vector<QSize>(sizes.begin(), sizes.end())](
                             CardId card, Promises& promised) {
        const QImage picture = decoded(card_[static_cast<std::size_t>(card)], largest);
        for (std::size_t k = 0; k < sizes.size(); ++k) {
            promised[k].set_value(fitted(picture, sizes[k]));
        }
    };
    const auto promise = [&](CardId card) {
        Promises promised(sizes.size());
        for (std::size_t k = 0; k < sizes.size(); ++k) {
            const Shown shown{card, sizes[k].width(), sizes[k].height(), ratio};
            if (!cards_kept_.contains(shown) && !ahead_->cards.contains(shown)) {
                ahead_->cards[shown] = promised[k].get_future().share();
            }
        }
        return promised;
    };
    // Nothing is decoded here, so that the table is made meanwhile. Image readers may work on
    // several threads at once; the first of them to start loads the decoder for all.
    const std::size_t threads =
        std::clamp<std::size_t>(std::thread::hardware_concurrency(), 1, kPrepareThreads);
    const std::size_t per_thread = (kNumCatalogued + threads - 1) / threads;
    for (std::size_t from = 0; from < kNumCatalogued; from += per_thread) {
        const std::size_t to = std::min<std::size_t>(kNumCatalogued, from + per_thread);
        std::vector<Promises> slice;
        for (std::size_t card = from; card < to; ++card) {
            slice.push_back(promise(static_cast<CardId>(card)));
        }
        ahead_->work.push_back(
            std::async(std::launch::async, [prepare, from, slice = std::move(slice)]() mutable {
                for (std::size_t i = 0; i < slice.size(); ++i) {
                    prepare(static_cast<CardId>(from + i), slice[i]);
                }
            }));
    }
}

void CardPictures::prepare_wonder_picture(WonderId wonder, QSize size, qreal ratio) const {
    const Shown shown{wonder, size.width(), size.height(), ratio};
    if (wonders_kept_.contains(shown) || ahead_->wonders.contains(shown)) {
        return;
    }
    const QByteArray& file = wonder_.at(static_cast<std::size_t>(wonder));
    ahead_->wonders[shown] = std::async(std::launch::async, [&file, size] {
                                 return fitted(decoded(file, size), size);
                             }).share();
}

QPixmap CardPictures::give(Kind kind, Kept& kept, std::size_t most, const Shown& shown,
                           const QByteArray& file) const {
    if (const auto found = kept.find(shown); found != kept.end()) {
        return found->second;
    }
    if (most != kKeepAll && kept.size() >= most) {
        kept.clear();
    }
    std::optional<QPixmap> picture = take_ahead(kind, shown);
    if (!picture) {
        const QSize size(shown.width, shown.height);
        picture = to_pixmap(fitted(decoded(file, size), size), shown.ratio);
    }
    kept.emplace(shown, *picture);
    return *picture;
}

QPixmap CardPictures::card_picture(CardId card, QSize size, qreal ratio) const {
    return give(Kind::kCard, cards_kept_, kKeepAll, Shown{card, size.width(), size.height(), ratio},
                card_.at(static_cast<std::size_t>(card)));
}

QPixmap CardPictures::card_big_picture(CardId card, QSize size, qreal ratio) const {
    return give(Kind::kBigCard, big_cards_kept_, kKeepLast,
                Shown{card, size.width(), size.height(), ratio},
                big_card_.at(static_cast<std::size_t>(card)));
}

QPixmap CardPictures::wonder_picture(WonderId wonder, QSize size, qreal ratio) const {
    return give(Kind::kWonder, wonders_kept_, kKeepAll,
                Shown{wonder, size.width(), size.height(), ratio},
                wonder_.at(static_cast<std::size_t>(wonder)));
}

QString PictureError::message() const {
    return QString("The picture \"%1\" cannot be loaded: %2. Karvelon cannot start without it.")
        .arg(path, reason);
}

}  // namespace karvelon
