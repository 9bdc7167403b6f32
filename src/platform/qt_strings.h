// The game's texts, UTF-8 in standard strings, as the Qt strings that the controls show, and the
// names of the controls in an array.
#pragma once

#include <QString>
#include <string_view>

namespace karvelon {

inline QString text_of(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// The name of element `index` of a control array, as "imgDraft(3)".
inline QString indexed(const char* name, int index) {
    return QString("%1(%2)").arg(name).arg(index);
}

}  // namespace karvelon
