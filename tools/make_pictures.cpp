// make_pictures <out-dir>: draws the game's whole picture set from the catalogue, as the JPEG
// files start-up reads: the small and the large picture of every card and one per board side.
#include <QDir>
#include <QGuiApplication>
#include <QImageWriter>
#include <QSaveFile>
#include <cstdio>
#include <map>
#include <string>

#include "art.h"
#include "board_art.h"
#include "card_art.h"
#include "catalogue/catalogue.h"

namespace karvelon {
namespace {

constexpr int kJpegQuality = 90;

bool fail(const QString& message) {
    std::fprintf(stderr, "make_pictures: %s\n", qUtf8Printable(message));
    return false;
}

bool write_jpeg(const QImage& image, const QString& path) {
    // Written whole or not at all, so that a broken run never leaves a truncated picture.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        return fail(QString("cannot write \"%1\": %2").arg(path, file.errorString()));
    }
    QImageWriter writer(&file, "jpg");
    writer.setQuality(kJpegQuality);
    if (!writer.write(image)) {
        file.cancelWriting();
        return fail(QString("cannot encode \"%1\": %2").arg(path, writer.errorString()));
    }
    if (!file.commit()) {
        return fail(QString("cannot write \"%1\": %2").arg(path, file.errorString()));
    }
    return true;
}

// Cards that share a name share their pictures; that is only right when the rows agree on
// everything a picture shows.
bool same_picture(const Catalogue& c, std::size_t a, std::size_t b) {
    return c.card_color[a] == c.card_color[b] && c.card_coin_cost[a] == c.card_coin_cost[b] &&
           c.card_cost[a] == c.card_cost[b] && c.card_production[a] == c.card_production[b] &&
           c.card_vp[a] == c.card_vp[b] && c.card_shields[a] == c.card_shields[b] &&
           c.card_science[a] == c.card_science[b] && c.card_chain[a] == c.card_chain[b] &&
           c.card_text[a] == c.card_text[b];
}

bool valid_file_name(const std::string& file) {
    return file.size() > 4 && file.find('/') == std::string::npos &&
           file.find('\0') == std::string::npos;
}

bool make_pictures(const QString& out_dir) {
    const QString missing_font = load_fonts();
    if (!missing_font.isEmpty()) {
        return fail(QString("cannot load the font \"%1\" (Debian packages fonts-dejavu-core and "
                            "fonts-dejavu-extra)")
                        .arg(missing_font));
    }
    if (!QDir().mkpath(out_dir)) {
        return fail(QString("cannot create the folder \"%1\"").arg(out_dir));
    }
    const QDir dir(out_dir);
    const Catalogue cat = build_catalogue();

    // The first card that names each file draws it; the rest must agree with it.
    std::map<std::string, CardId> small_files;
    std::map<std::string, CardId> big_files;
    auto claim = [&](std::map<std::string, CardId>& files, const std::string& file, CardId card) {
        if (!valid_file_name(file)) {
            return fail(QString("card %1 has no usable picture name").arg(card));
        }
        const auto [it, added] = files.emplace(file, card);
        if (!added && !same_picture(cat, static_cast<std::size_t>(it->second),
                                    static_cast<std::size_t>(card))) {
            return fail(QString("cards %1 and %2 share the picture \"%3\" but differ")
                            .arg(it->second)
                            .arg(card)
                            .arg(QString::fromStdString(file)));
        }
        return true;
    };
    for (CardId i = 0; i < kNumCatalogued; ++i) {
        if (!claim(small_files, card_picture_file(cat, i), i) ||
            !claim(big_files, card_big_picture_file(cat, i), i)) {
            return false;
        }
    }
    for (const auto& [file, card] : small_files) {
        if (!write_jpeg(draw_small_card(cat, card), dir.filePath(QString::fromStdString(file)))) {
            return false;
        }
    }
    for (const auto& [file, card] : big_files) {
        if (!write_jpeg(draw_big_card(cat, card), dir.filePath(QString::fromStdString(file)))) {
            return false;
        }
    }
    int boards = 0;
    for (WonderId w = 0; w < kNumWonders; ++w) {
        const std::string file = wonder_picture_file(cat, w);
        if (!valid_file_name(file)) {
            return fail(QString("board side %1 has no usable picture name").arg(w));
        }
        if (!write_jpeg(draw_board(cat, w), dir.filePath(QString::fromStdString(file)))) {
            return false;
        }
        ++boards;
    }
    std::printf("make_pictures: %zu card pictures and %d board pictures in %s\n",
                small_files.size() + big_files.size(), boards, qUtf8Printable(out_dir));
    return true;
}

}  // namespace
}  // namespace karvelon

int main(int argc, char** argv) {
    // Drawing needs no screen; the build may run where there is none.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: make_pictures <out-dir>\n");
        return 2;
    }
    return karvelon::make_pictures(QString::fromLocal8Bit(argv[1])) ? 0 : 1;
}
