// Joining texts and plain decimal numbers into the game's messages and log lines.
#pragma once

#include <concepts>
#include <string>
#include <string_view>

namespace karvelon {

namespace detail {
inline void put(std::string& out, std::string_view text) {
    out += text;
}
inline void put(std::string& out, char c) {
    out += c;
}
template <std::integral N>
requires(!std::same_as<N, char> && !std::same_as<N, bool>) void put(std::string& out, N number) {
    out += std::to_string(number);
}
}  // namespace detail

// Numbers come out in plain decimal, a minus sign for negatives and no blank.
template <typename... Parts>
std::string concat(const Parts&... parts) {
    std::string out;
    (detail::put(out, parts), ...);
    return out;
}

// A whole-valued real written without a fraction: 45.0 gives "45".
std::string whole_number(double value);

}  // namespace karvelon
