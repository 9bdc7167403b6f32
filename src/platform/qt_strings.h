// The game's texts, UTF-8 in standard strings, as the Qt strings that the controls show; file
// names as the standard library takes them; and the names of the controls in an array.
#pragma once

#include <QFile>
#include <QString>
#include <filesystem>
#include <string_view>

namespace karvelon {

inline QString text_of(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// A file or folder name in the system's own encoding, as the file functions take it.
inline std::filesystem::path path_of(const QString& name) {
    return QFile::encodeName(name).toStdString();
}

// The name of element `index` of a control array, as "imgDraft(3)".
inline QString indexed(const char* name, int index) {
    return QString("%1(%2)").arg(name).arg(index);
}

}  // namespace karvelon
