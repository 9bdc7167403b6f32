// The list operations. Each one stays inside the table it is given, whatever the table holds.
#include "lists/card_list.h"

#include <algorithm>

namespace karvelon {

std::int16_t list_length(ConstList list) {
    const auto end = std::find(list.begin(), list.end(), kEnd);
    return static_cast<std::int16_t>(end - list.begin());
}

std::int16_t list_length(std::span<const std::string> names) {
    const auto end = std::find(names.begin(), names.end(), "-1");
    return static_cast<std::int16_t>(end - names.begin());
}

void add_to_list(List list, CardId value) {
    const std::size_t n = static_cast<std::size_t>(list_length(list));
    if (n + 1 >= list.size()) {
        throw ListOverflow("list of " + std::to_string(n) + " entries is full");
    }
    list[n] = value;
    list[n + 1] = kEnd;
}

void remove_at(List list, int position) {
    if (position < 0) {
        return;
    }
    const std::size_t n = static_cast<std::size_t>(list_length(list));
    for (std::size_t i = static_cast<std::size_t>(position); i < n; ++i) {
        list[i] = i + 1 < list.size() ? list[i + 1] : kEnd;
    }
    if (n < list.size()) {
        list[n] = kEnd;
    }
}

void sort_list(List list) {
    // An insertion sort that never stops a scan early, and treats the pseudo-cards (above 77)
    // as negative keys: they stay in front and move only when a card is inserted before them.
    const int n = list_length(list);
    for (int i = 1; i <= n - 1; ++i) {
        for (int j = 0; j <= i - 1; ++j) {
            CardId key = list[j];
            if (key > kLastRealCard) {
                key = static_cast<CardId>(-key);
            }
            if (list[i] < key) {
                const CardId taken = list[i];
                for (int m = i - 1; m >= j; --m) {
                    list[m + 1] = list[m];
                }
                list[j] = taken;
            }
        }
    }
}

void shuffle_list(List list, Random& random) {
    random.reseed();
    const int n = list_length(list);
    if (static_cast<std::size_t>(n) >= kScratchSize) {
        throw ListOverflow("list of " + std::to_string(n) + " entries is too long to shuffle");
    }
    std::array<bool, kScratchSize> taken{};
    std::array<CardId, kScratchSize> shuffled{};
    for (int i = 0; i < n; ++i) {
        int r = random.below(n);
        while (taken[r]) {
            r = random.below(n);
        }
        taken[r] = true;
        shuffled[r] = list[i];
    }
    std::copy_n(shuffled.begin(), n, list.begin());
}

void copy_row_out(ConstList row, List t) {
    const std::size_t n = static_cast<std::size_t>(list_length(row));
    const std::size_t count = std::min(n + 1, row.size());
    if (count > t.size()) {
        throw ListOverflow("row of " + std::to_string(n) + " entries does not fit its copy");
    }
    std::copy_n(row.begin(), count, t.begin());
    if (count == n) {
        // A row without end mark still gets one in its copy, when the copy has room.
        if (n < t.size()) {
            t[n] = kEnd;
        }
    }
}

void copy_row_in(List row, ConstList t) {
    const std::size_t n = static_cast<std::size_t>(list_length(row));
    const std::size_t count = std::min({n + 1, row.size(), t.size()});
    std::copy_n(t.begin(), count, row.begin());
}

}  // namespace karvelon
