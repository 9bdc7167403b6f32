// The program and picture set the build made.
#include "built_program.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImage>
#include <memory>
#include <optional>
#include <variant>

namespace karvelon {

QString built_folder() {
    return KARVELON_PROGRAM_FOLDER;
}

QString built_program() {
    return KARVELON_PROGRAM;
}

namespace {

// The static is made on the first call and shared by built_cards and unload_built_cards. An empty
// optional means that no load has been tried since the start or the last unload.
std::optional<LoadCardsResult>& built_result() {
    static std::optional<LoadCardsResult> result;
    return result;
}

}  // namespace

const LoadedCards* built_cards() {
    std::optional<LoadCardsResult>& result = built_result();
    // A failed load is stored too, so later calls report the failure again without reading the
    // pictures again.
    if (!result) {
        result = load_cards(built_folder());
    }
    if (const auto* error = std::get_if<PictureError>(&*result)) {
        ADD_FAILURE() << "the built picture set does not load: " << error->message().toStdString();
        return nullptr;
    }
    // The stored result keeps ownership. The pointer is valid until unload_built_cards is called.
    return std::get<std::unique_ptr<const LoadedCards>>(*result).get();
}

void unload_built_cards() {
    // Destroys the loaded cards, so pointers from built_cards dangle afterwards. A later
    // built_cards would load the set again.
    built_result().reset();
}

bool copy_pictures(const QString& folder, const QStringList& left_out) {
    const QDir from(built_folder() + "/images");
    // mkpath also makes missing parent folders and succeeds when the folder is already there.
    if (!QDir().mkpath(folder + "/images")) {
        ADD_FAILURE() << "cannot make " << folder.toStdString() << "/images";
        return false;
    }
    for (const QString& file : from.entryList(QDir::Files)) {
        // QFile::copy does not overwrite, so a file of the same name in the target counts as a
        // failure. Files copied before it stay.
        if (!left_out.contains(file) &&
            !QFile::copy(from.filePath(file), folder + "/images/" + file)) {
            ADD_FAILURE() << "cannot copy " << file.toStdString();
            return false;
        }
    }
    return true;
}

namespace {

// Sets the byte `offset` after the first `marker` segment's 0xFF.
bool patch(QByteArray& bytes, const char* marker, int offset, char value) {
    // The offset counts from the marker's 0xFF: 0 and 1 are the marker, 2 and 3 the segment's
    // length, and 4 is the first byte of its contents.
    const qsizetype at = bytes.indexOf(marker);
    if (at < 0 || at + offset >= bytes.size()) {
        ADD_FAILURE() << "the picture has no such segment";
        return false;
    }
    bytes[at + offset] = value;
    return true;
}

}  // namespace

bool damage_picture(const QString& folder, const QString& file, Damage damage) {
    QFile picture(folder + "/images/" + file);
    if (damage == Damage::kMissing) {
        // A picture that is already gone counts as success.
        return !picture.exists() || picture.remove();
    }
    if (!picture.open(QIODevice::ReadOnly)) {
        ADD_FAILURE() << "cannot read " << file.toStdString();
        return false;
    }
    QByteArray bytes = picture.readAll();
    picture.close();
    bool patched = true;
    switch (damage) {
        // Returned above already; the label only keeps the switch complete.
        case Damage::kMissing:
        case Damage::kEmpty:
            bytes.clear();
            break;
        case Damage::kNotAPicture:
            bytes = "this is no picture\n";
            break;
        case Damage::kAnotherFormat: {
            QImage png(40, 20, QImage::Format_RGB32);
            png.fill(Qt::red);
            bytes.clear();
            // The buffer writes into `bytes` itself, so the PNG data ends up under the picture's
            // old file name.
            QBuffer buffer(&bytes);
            patched = buffer.open(QIODevice::WriteOnly) && png.save(&buffer, "png");
            break;
        }
        case Damage::kCutInHalf:
            bytes.truncate(bytes.size() / 2);
            break;
        case Damage::kLastByteCut:
            bytes.chop(1);
            break;
        case Damage::kHeaderDamaged:
            patched = patch(bytes, "\xFF\xDB", 4, 0x05);
            break;
        case Damage::kDataUndecodable:
            // In a scan header, byte 4 is the number of components, 5 the first component's id and
            // 6 its two table numbers, here both 3.
            patched = patch(bytes, "\xFF\xDA", 6, 0x33);
            break;
    }
    // The tests run in this order so that a failed patch leaves the file unopened and whole.
    // Truncating matters for the shorter contents, which would otherwise keep the old tail.
    if (!patched || !picture.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
        picture.write(bytes) != bytes.size()) {
        ADD_FAILURE() << "cannot damage " << file.toStdString();
        return false;
    }
    return true;
}

}  // namespace karvelon
