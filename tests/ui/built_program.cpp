// The program and picture set the build made.
#include "built_program.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <memory>
#include <variant>

namespace karvelon {

QString built_folder() {
    return KARVELON_PROGRAM_FOLDER;
}

QString built_program() {
    return KARVELON_PROGRAM;
}

const LoadedCards* built_cards() {
    static const LoadCardsResult result = load_cards(built_folder());
    if (const auto* error = std::get_if<PictureError>(&result)) {
        ADD_FAILURE() << "the built picture set does not load: " << error->message().toStdString();
        return nullptr;
    }
    return std::get<std::unique_ptr<const LoadedCards>>(result).get();
}

bool copy_pictures(const QString& folder, const QStringList& left_out) {
    const QDir from(built_folder() + "/images");
    if (!QDir().mkpath(folder + "/images")) {
        ADD_FAILURE() << "cannot make " << folder.toStdString() << "/images";
        return false;
    }
    for (const QString& file : from.entryList(QDir::Files)) {
        if (!left_out.contains(file) &&
            !QFile::copy(from.filePath(file), folder + "/images/" + file)) {
            ADD_FAILURE() << "cannot copy " << file.toStdString();
            return false;
        }
    }
    return true;
}

}  // namespace karvelon
