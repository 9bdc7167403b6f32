// The game's texts, UTF-8 in standard strings, as the Qt strings that the controls show.
#pragma once

#include <QString>
#include <string_view>

namespace karvelon {

inline QString text_of(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

}  // namespace karvelon
