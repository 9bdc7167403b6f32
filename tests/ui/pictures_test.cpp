// The picture set the build draws, and load_cards on it: complete, decodable, shaped for the
// controls that show it, and a missing or broken picture reported by name.
#include <gtest/gtest.h>

#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QSize>
#include <QTemporaryDir>
#include <ostream>
#include <set>
#include <string>
#include <variant>

#include "built_program.h"
#include "platform/pictures.h"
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

TEST(LoadCards, FillsTheCatalogueAndEveryPictureFromTheBuiltSet) {
    const LoadedCards* cards = built_cards();
    ASSERT_NE(cards, nullptr);
    EXPECT_EQ(cards->catalogue.card_name[0], "Lumber Yard");
    EXPECT_EQ(cards->catalogue.wonder_name[13], "The Pyramids of Giza (B)");
    const QSize small(twips(1545), twips(600));
    const QSize big(twips(3120), twips(4800));
    const QSize board(twips(9240), twips(3480));
    for (CardId i = 0; i < kNumCatalogued; ++i) {
        EXPECT_EQ(cards->pictures.card_picture(i, small).size(), small) << "card " << i;
        EXPECT_EQ(cards->pictures.card_big_picture(i, big).size(), big) << "card " << i;
    }
    for (WonderId w = 0; w < kNumWonders; ++w) {
        EXPECT_EQ(cards->pictures.wonder_picture(w, board).size(), board) << "board " << w;
    }
    // A picture comes at whatever size its control asks for: the discard pile's slots are
    // shaped otherwise than the pack's.
    const QSize pile_slot(twips(1575), twips(720));
    EXPECT_EQ(cards->pictures.card_picture(0, pile_slot).size(), pile_slot);
    // Cards sharing a name show the same picture.
    EXPECT_EQ(cards->pictures.card_picture(24, small).toImage(),
              cards->pictures.card_picture(25, small).toImage());
}

enum class Damage { kMissing, kEmpty, kNotAPicture, kAnotherFormat };

struct BadPictureCase {
    const char* name;  // the test's name
    const char* what;
    std::vector<QString> damaged;  // every one of them damaged alike
    Damage damage;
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
    QStringList left_out;
    for (const QString& file : c.damaged) {
        left_out << file;
    }
    ASSERT_TRUE(copy_pictures(folder.path(), left_out));
    for (const QString& file : c.damaged) {
        QFile damaged(folder.path() + "/images/" + file);
        switch (c.damage) {
            case Damage::kMissing:
                break;
            case Damage::kEmpty:
                ASSERT_TRUE(damaged.open(QIODevice::WriteOnly));
                break;
            case Damage::kNotAPicture:
                ASSERT_TRUE(damaged.open(QIODevice::WriteOnly));
                damaged.write("this is no picture\n");
                break;
            case Damage::kAnotherFormat: {
                QImage png(40, 20, QImage::Format_RGB32);
                png.fill(Qt::red);
                ASSERT_TRUE(png.save(&damaged, "png"));
                break;
            }
        }
    }

    const LoadCardsResult result = load_cards(folder.path());
    const auto* error = std::get_if<PictureError>(&result);
    ASSERT_NE(error, nullptr) << c.what;
    EXPECT_EQ(error->path, folder.path() + "/images/" + c.reported) << c.what;
    EXPECT_TRUE(error->message().contains("\"" + error->path + "\""))
        << error->message().toStdString();
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Cases, LoadCardsWithABadPicture,
    testing::Values(
        BadPictureCase{"FirstRead", "the first picture read",
                       {"Lumber Yard.jpg"}, Damage::kMissing, "Lumber Yard.jpg"},
        BadPictureCase{"LastCard", "the large picture of the last pseudo-card",
                       {"big Wood.jpg"}, Damage::kMissing, "big Wood.jpg"},
        BadPictureCase{"LastRead", "the last picture read",
                       {"The Pyramids of Giza (B).jpg"}, Damage::kMissing,
                       "The Pyramids of Giza (B).jpg"},
        BadPictureCase{"TwoMissing", "two missing: the first in reading order is named",
                       {"The Colossus of Rhodes (A).jpg", "big Palace.jpg"}, Damage::kMissing,
                       "big Palace.jpg"},
        BadPictureCase{"Empty", "an empty file",
                       {"Loom.jpg"}, Damage::kEmpty, "Loom.jpg"},
        BadPictureCase{"Text", "text in place of a picture",
                       {"big Stone.jpg"}, Damage::kNotAPicture, "big Stone.jpg"},
        BadPictureCase{"Png", "a PNG under a JPEG name",
                       {"The Statue of Zeus in Olympia (B).jpg"}, Damage::kAnotherFormat,
                       "The Statue of Zeus in Olympia (B).jpg"}),
    [](const testing::TestParamInfo<BadPictureCase>& info) { return info.param.name; });
// clang-format on

TEST(LoadCards, WithoutAnImagesFolderNamesTheFirstPicture) {
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const LoadCardsResult result = load_cards(folder.path());
    const auto* error = std::get_if<PictureError>(&result);
    ASSERT_NE(error, nullptr);
    EXPECT_EQ(error->path, folder.path() + "/images/Lumber Yard.jpg");
}

}  // namespace
}  // namespace karvelon
