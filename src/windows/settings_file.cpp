// Reading and writing settings.txt.
#include "windows/settings_file.h"

#include <algorithm>

namespace karvelon {

namespace {

// Converts between the text of settings.txt and one item position per list. Reading starts from
// the defaults, cuts the text into trimmed fields, checks the first as the format number and
// matches each later one to the next list. Writing puts out the number and the item texts in that
// same order.
constexpr std::string_view kBlanks = " \t";

// The fields of the file in order: a field ends at a comma or at the end of a line, and blanks
// around it are not part of it.
class Fields {
  public:
    explicit Fields(std::string_view text) : rest_(text) {}

    // Returns false once the text is used up. A separator at the very end opens no further field:
    // "3,7" with a line end gives 3, 7, then false. Two commas in a row give an empty field.
    bool next(std::string_view& field) {
        if (done_) {
            return false;
        }
        const std::size_t end = rest_.find_first_of(",\r\n");
        field = trimmed(rest_.substr(0, end));
        if (end == std::string_view::npos) {
            done_ = true;
            return !field.empty() || !rest_.empty();
        }
        std::size_t after = end + 1;
        // CR LF is one line end.
        if (rest_[end] == '\r' && after < rest_.size() && rest_[after] == '\n') {
            ++after;
        }
        rest_.remove_prefix(after);
        done_ = rest_.empty();
        return true;
    }

  private:
    static std::string_view trimmed(std::string_view s) {
        const std::size_t first = s.find_first_not_of(kBlanks);
        if (first == std::string_view::npos) {
            return {};
        }
        return s.substr(first, s.find_last_not_of(kBlanks) - first + 1);
    }

    std::string_view rest_;
    bool done_ = false;
};

bool is_format_number(std::string_view field) {
    // Nine digits at most keep the sum below within int. Leading zeros pass, so "003" counts as 3.
    if (field.empty() || field.size() > 9 ||
        !std::all_of(field.begin(), field.end(), [](char c) { return c >= '0' && c <= '9'; })) {
        return false;
    }
    int number = 0;
    for (const char c : field) {
        number = number * 10 + (c - '0');
    }
    return number == kSettingsVersion;
}

}  // namespace

SettingsChoice default_settings() {
    SettingsChoice choice{};
    for (std::size_t i = 0; i < kSettingsLists.size(); ++i) {
        choice[i] = kSettingsLists[i].default_item;
    }
    return choice;
}

SettingsChoice read_settings(std::string_view contents) {
    SettingsChoice choice = default_settings();
    Fields fields(contents.substr(0, std::min(contents.size(), kSettingsReadLimit)));
    std::string_view field;
    if (!fields.next(field) || !is_format_number(field)) {
        return choice;
    }
    // An empty or unknown field still uses up its list's turn, so the fields after it stay matched
    // to their lists.
    for (std::size_t i = 0; i < kSettingsLists.size() && fields.next(field); ++i) {
        const auto& items = kSettingsLists[i].items;
        const auto found = std::find(items.begin(), items.end(), field);
        if (found != items.end()) {
            choice[i] = static_cast<int>(found - items.begin());
        }
    }
    return choice;
}

std::string write_settings(const SettingsChoice& choice) {
    std::string text = std::to_string(kSettingsVersion) + "\r\n";
    for (std::size_t i = 0; i < kSettingsLists.size(); ++i) {
        const auto& items = kSettingsLists[i].items;
        const int at = choice[i];
        // A position outside the list, such as -1, is written as the default item instead of
        // indexing out of range.
        const bool valid = at >= 0 && static_cast<std::size_t>(at) < items.size();
        text += items[static_cast<std::size_t>(valid ? at : kSettingsLists[i].default_item)];
        text += "\r\n";
    }
    return text;
}

}  // namespace karvelon
