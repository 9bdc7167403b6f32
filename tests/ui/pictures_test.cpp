// The picture set the build draws, and load_cards on it: complete, decodable, shaped for the
// controls that show it, and a missing or broken picture reported by name.
#include <gtest/gtest.h>

#include <QImage>
#include <QImageReader>
#include <QPixmap>
#include <QSize>
#include <QTemporaryDir>
#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <ostream>
#include <set>
#include <string>
#include <system_error>
#include <variant>

#include "blocking_fifo.h"
#include "built_program.h"
#include "platform/pictures.h"
#include "platform/qt_strings.h"
#include "platform/twips.h"

namespace karvelon {
namespace {

constexpr std::size_t kCardFiles = 2 * kNumCatalogued;  // the card entries of picture_files

// A picture is drawn for its control: the same shape, at a whole multiple of its size.
void expect_shape(const QImage& picture, QSize control, const std::string& file) {
    const int scale = picture.width() / control.width();
    EXPECT_GE(scale, 1) << file;
    EXPECT_EQ(picture.size(), control * scale)
        << file << " is " << picture.width() << " x " << picture.height();
}

TEST(PictureSet, HoldsEveryPictureStartUpReadsAsADecodableJpeg) {
    const Catalogue catalogue = build_catalogue();
    const std::vector<std::string> files = picture_files(catalogue);
    ASSERT_EQ(files.size(), kCardFiles + kNumWonders);

    // Loom, Glassworks and Press serve two ages with one pair of pictures.
    const std::set<std::string> card_files(files.begin(), files.begin() + kCardFiles);
    const std::set<std::string> board_files(files.begin() + kCardFiles, files.end());
    EXPECT_EQ(card_files.size(), 164u);
    EXPECT_EQ(board_files.size(), 14u);

    const QSize small(twips(1545), twips(600));
    const QSize big(twips(3120), twips(4800));
    const QSize board(twips(9240), twips(3480));
    for (std::size_t i = 0; i < files.size(); ++i) {
        const QString path = picture_path(built_folder(), files[i]);
        QImageReader reader(path, "jpg");
        reader.setDecideFormatFromContent(false);
        const QImage picture = reader.read();
        ASSERT_FALSE(picture.isNull()) << files[i] << ": " << reader.errorString().toStdString();
        if (i >= kCardFiles) {
            expect_shape(picture, board, files[i]);
        } else {
            expect_shape(picture, i % 2 == 0 ? small : big, files[i]);
        }
    }
}

// How far a picture may stray from the one the table showed when every picture was decoded
// whole at start-up, and still look the same: the mean difference of its colour values, of
// 255. Halving in the decoder's transform rather than in the smooth scaling strays by up to 3;
// a wrong, shifted or garbled picture by tens.
constexpr double kSameLook = 4.0;

double mean_difference(const QImage& a, const QImage& b) {
    const QImage x = a.convertToFormat(QImage::Format_RGB32);
    const QImage y = b.convertToFormat(QImage::Format_RGB32);
    double sum = 0;
    for (int row = 0; row < x.height(); ++row) {
        const auto* p = reinterpret_cast<const QRgb*>(x.constScanLine(row));
        const auto* q = reinterpret_cast<const QRgb*>(y.constScanLine(row));
        for (int col = 0; col < x.width(); ++col) {
            sum += std::abs(qRed(p[col]) - qRed(q[col])) +
                   std::abs(qGreen(p[col]) - qGreen(q[col])) +
                   std::abs(qBlue(p[col]) - qBlue(q[col]));
        }
    }
    return sum / (3.0 * x.width() * x.height());
}

// The picture as it was shown before: the file decoded whole and scaled smoothly to the
// control. Where the control is not at most half the file's size, it is the very same.
void expect_looks_as_before(const QPixmap& shown, const std::string& file, QSize size) {
    QImageReader reader(picture_path(built_folder(), file), "jpg");
    const QImage whole = reader.read();
    const QImage before =
        QPixmap::fromImage(whole.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation))
            .toImage();
    const std::string where =
        file + " at " + std::to_string(size.width()) + " x " + std::to_string(size.height());
    ASSERT_EQ(shown.size(), size) << where;
    if (size.width() * 2 <= whole.width() && size.height() * 2 <= whole.height()) {
        EXPECT_LE(mean_difference(shown.toImage(), before), kSameLook) << where;
    } else {
        EXPECT_EQ(shown.toImage(), before) << where;
    }
}

TEST(LoadCards, FillsTheCatalogueAndEveryPictureFromTheBuiltSet) {
    const LoadedCards* cards = built_cards();
    ASSERT_NE(cards, nullptr);
    const Catalogue& cat = cards->catalogue;
    EXPECT_EQ(cat.card_name[0], "Lumber Yard");
    EXPECT_EQ(cat.wonder_name[13], "The Pyramids of Giza (B)");

    // Each control's size, at device pixel ratios 1 and 2; the discard pile's slots are shaped
    // otherwise than the pack's.
    const std::vector<QSize> small{QSize(twips(1545), twips(600)), QSize(twips(1575), twips(720)),
                                   QSize(twips(1545), twips(600)) * 2};
    const std::vector<QSize> big{QSize(twips(3120), twips(4800)),
                                 QSize(twips(3120), twips(4800)) * 2};
    const std::vector<QSize> board{QSize(twips(9240), twips(3480)),
                                   QSize(twips(9240), twips(3480)) * 2};
    for (CardId i = 0; i < kNumCatalogued; ++i) {
        for (const QSize size : small) {
            expect_looks_as_before(cards->pictures.card_picture(i, size), card_picture_file(cat, i),
                                   size);
        }
        for (const QSize size : big) {
            expect_looks_as_before(cards->pictures.card_big_picture(i, size),
                                   card_big_picture_file(cat, i), size);
        }
    }
    for (WonderId w = 0; w < kNumWonders; ++w) {
        for (const QSize size : board) {
            expect_looks_as_before(cards->pictures.wonder_picture(w, size),
                                   wonder_picture_file(cat, w), size);
        }
    }
    // Cards sharing a name show the same picture.
    EXPECT_EQ(cards->pictures.card_picture(24, small[0]).toImage(),
              cards->pictures.card_picture(25, small[0]).toImage());
}

// The small pictures and the boards, shown again and again, are decoded once; of the large
// ones, shown one at a time, only the last is kept. Each carries the ratio it was asked for.
TEST(CardPictures, KeepTheSmallPicturesAndTheBoardsAndTheLastLargeOne) {
    const LoadedCards* cards = built_cards();
    ASSERT_NE(cards, nullptr);
    const CardPictures& pictures = cards->pictures;
    const QSize small(twips(1545), twips(600));
    const QSize big(twips(3120), twips(4800));
    const QSize board(twips(9240), twips(3480));

    const QPixmap forum = pictures.card_big_picture(47, big);
    EXPECT_EQ(pictures.card_big_picture(47, big).cacheKey(), forum.cacheKey());
    const QPixmap haven = pictures.card_big_picture(48, big);
    EXPECT_NE(haven.toImage(), forum.toImage());
    const QPixmap forum_again = pictures.card_big_picture(47, big);
    EXPECT_NE(forum_again.cacheKey(), forum.cacheKey());
    EXPECT_EQ(forum_again.toImage(), forum.toImage());

    const QPixmap loom = pictures.card_picture(24, small);
    const QPixmap rhodes = pictures.wonder_picture(0, board);
    pictures.card_picture(26, small);
    pictures.wonder_picture(1, board);
    EXPECT_EQ(pictures.card_picture(24, small).cacheKey(), loom.cacheKey());
    EXPECT_EQ(pictures.wonder_picture(0, board).cacheKey(), rhodes.cacheKey());

    const QPixmap sharp = pictures.card_picture(24, small * 2, 2.0);
    EXPECT_EQ(sharp.size(), small * 2);
    EXPECT_EQ(sharp.devicePixelRatio(), 2.0);
    EXPECT_EQ(pictures.card_big_picture(48, big * 2, 2.0).devicePixelRatio(), 2.0);
}

// The small pictures decoded ahead on threads of their own look as those decoded when shown,
// at each size they were prepared for, and carry their ratio; other sizes are decoded when asked.
TEST(CardPictures, PreparedAheadLookTheSame) {
    const LoadCardsResult loaded = load_cards(built_folder());
    const auto* cards = std::get_if<std::unique_ptr<const LoadedCards>>(&loaded);
    ASSERT_NE(cards, nullptr);
    const CardPictures& pictures = (*cards)->pictures;
    const std::vector<QSize> sizes{QSize(twips(1545), twips(600)), QSize(twips(1575), twips(720))};
    pictures.prepare_card_pictures(sizes, 1.0);
    for (CardId i = 0; i < kNumCatalogued; ++i) {
        for (const QSize size : sizes) {
            const QPixmap picture = pictures.card_picture(i, size);
            EXPECT_EQ(picture.devicePixelRatio(), 1.0);
            expect_looks_as_before(picture, card_picture_file((*cards)->catalogue, i), size);
        }
    }
    expect_looks_as_before(pictures.card_picture(3, sizes[0] * 2, 2.0),
                           card_picture_file((*cards)->catalogue, 3), sizes[0] * 2);
}

struct BadPictureCase {
    const char* name;  // the test's name
    const char* what;
    std::vector<std::pair<QString, Damage>> damaged;
    QString reported;
};

void PrintTo(const BadPictureCase& c, std::ostream* out) {
    *out << c.what;
}

class LoadCardsWithABadPicture : public testing::TestWithParam<BadPictureCase> {};

TEST_P(LoadCardsWithABadPicture, StopsAndNamesTheFirstBadFile) {
    const BadPictureCase& c = GetParam();
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    ASSERT_TRUE(copy_pictures(folder.path(), {}));
    for (const auto& [file, damage] : c.damaged) {
        ASSERT_TRUE(damage_picture(folder.path(), file, damage));
    }

    const LoadCardsResult result = load_cards(folder.path());
    const auto* error = std::get_if<PictureError>(&result);
    ASSERT_NE(error, nullptr) << c.what;
    EXPECT_EQ(error->path, folder.path() + "/images/" + c.reported) << c.what;
    EXPECT_TRUE(error->message().contains("\"" + error->path + "\""))
        << error->message().toStdString();
}

// The last two cases damage a file early in the order and one late, each in a way that the
// other check of the two at start-up finds.
// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Cases, LoadCardsWithABadPicture,
    testing::Values(
        BadPictureCase{"FirstRead", "the first picture read",
                       {{"Lumber Yard.jpg", Damage::kMissing}}, "Lumber Yard.jpg"},
        BadPictureCase{"LastCard", "the large picture of the last pseudo-card",
                       {{"big Wood.jpg", Damage::kMissing}}, "big Wood.jpg"},
        BadPictureCase{"LastRead", "the last picture read",
                       {{"The Pyramids of Giza (B).jpg", Damage::kMissing}},
                       "The Pyramids of Giza (B).jpg"},
        BadPictureCase{"TwoMissing", "two missing: the first in reading order is named",
                       {{"The Colossus of Rhodes (A).jpg", Damage::kMissing},
                        {"big Palace.jpg", Damage::kMissing}},
                       "big Palace.jpg"},
        BadPictureCase{"Empty", "an empty file",
                       {{"Loom.jpg", Damage::kEmpty}}, "Loom.jpg"},
        BadPictureCase{"Text", "text in place of a picture",
                       {{"big Stone.jpg", Damage::kNotAPicture}}, "big Stone.jpg"},
        BadPictureCase{"Png", "a PNG under a JPEG name",
                       {{"The Statue of Zeus in Olympia (B).jpg", Damage::kAnotherFormat}},
                       "The Statue of Zeus in Olympia (B).jpg"},
        BadPictureCase{"CutInHalf", "a picture cut in half",
                       {{"Tree Farm.jpg", Damage::kCutInHalf}}, "Tree Farm.jpg"},
        BadPictureCase{"LastByteCut", "a picture without its last byte",
                       {{"The Temple of Artemis in Ephesus (B).jpg", Damage::kLastByteCut}},
                       "The Temple of Artemis in Ephesus (B).jpg"},
        BadPictureCase{"DamagedHeader", "a picture whose header the decoder refuses",
                       {{"big Forum.jpg", Damage::kHeaderDamaged}}, "big Forum.jpg"},
        BadPictureCase{"DamagedHeaderFirst", "a damaged header before a missing file",
                       {{"big Tree Farm.jpg", Damage::kHeaderDamaged},
                        {"Stone.jpg", Damage::kMissing}},
                       "big Tree Farm.jpg"},
        BadPictureCase{"MissingFirst", "a missing file before a damaged header",
                       {{"big Tree Farm.jpg", Damage::kMissing},
                        {"Stone.jpg", Damage::kHeaderDamaged}},
                       "big Tree Farm.jpg"}),
    [](const testing::TestParamInfo<BadPictureCase>& info) { return info.param.name; });
// clang-format on

// What the checks at start-up cannot see without decoding every picture whole: the table shows
// it as a clear picture of the size asked for, and goes on.
TEST(LoadCards, APictureThatOnlyFailsToDecodeShowsClear) {
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    ASSERT_TRUE(copy_pictures(folder.path(), {}));
    ASSERT_TRUE(damage_picture(folder.path(), "big Lumber Yard.jpg", Damage::kDataUndecodable));

    const LoadCardsResult result = load_cards(folder.path());
    const auto* cards = std::get_if<std::unique_ptr<const LoadedCards>>(&result);
    ASSERT_NE(cards, nullptr);
    const QSize big(twips(3120), twips(4800));
    const QImage shown = (*cards)->pictures.card_big_picture(0, big).toImage();
    ASSERT_EQ(shown.size(), big);
    EXPECT_EQ(shown.pixelColor(big.width() / 2, big.height() / 2).alpha(), 0);
    EXPECT_FALSE((*cards)->pictures.card_big_picture(1, big).toImage().isNull());
}

TEST(LoadCards, WithoutAnImagesFolderNamesTheFirstPicture) {
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const LoadCardsResult result = load_cards(folder.path());
    const auto* error = std::get_if<PictureError>(&result);
    ASSERT_NE(error, nullptr);
    EXPECT_EQ(error->path, folder.path() + "/images/Lumber Yard.jpg");
}

TEST(LoadCards, SaysWhyAPictureCannotBeReadAndNeverBlocksOnOne) {
    const auto system = [](int error) {
        return QString::fromStdString(std::generic_category().message(error));
    };
    struct Case {
        const char* what;
        void (*make)(const std::filesystem::path& file);
        QString reason;
    };
    const Case cases[] = {
        {"a link to itself",
         [](const std::filesystem::path& file) { std::filesystem::create_symlink(file, file); },
         "it cannot be read (" + system(ELOOP) + ")"},
        {"a folder",
         [](const std::filesystem::path& file) { std::filesystem::create_directory(file); },
         "it is not a file"},
        {"a huge file",
         [](const std::filesystem::path& file) {
             std::ofstream{file};
             std::filesystem::resize_file(file, std::uint64_t{1} << 31);  // sparse
         },
         "it is 2147483648 bytes long, far more than any picture of the game"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QTemporaryDir folder;
        ASSERT_TRUE(folder.isValid());
        ASSERT_TRUE(copy_pictures(folder.path(), {"Lumber Yard.jpg"}));
        c.make(path_of(folder.path() + "/images/Lumber Yard.jpg"));
        const LoadCardsResult result = load_cards(folder.path());
        const auto* error = std::get_if<PictureError>(&result);
        ASSERT_NE(error, nullptr);
        EXPECT_EQ(error->reason, c.reason);
    }

    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    ASSERT_TRUE(copy_pictures(folder.path(), {"big Altar.jpg"}));
    BlockingFifo fifo(path_of(folder.path() + "/images/big Altar.jpg"));
    const LoadCardsResult result = load_cards(folder.path());
    EXPECT_FALSE(fifo.blocked());
    const auto* error = std::get_if<PictureError>(&result);
    ASSERT_NE(error, nullptr);
    EXPECT_EQ(error->reason, "it is not a file");
}

}  // namespace
}  // namespace karvelon
