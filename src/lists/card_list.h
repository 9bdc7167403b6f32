// The list: card ids in a fixed table, ended by the first kEnd; and the operations on it.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <stdexcept>
#include <string>

#include "lists/random.h"

namespace karvelon {

using CardId = std::int16_t;
inline constexpr CardId kEnd = -1;

// Ids above this are resource pseudo-cards, which the sort keeps in front.
inline constexpr CardId kLastRealCard = 77;

// Room of the temporary tables that removal from a row, the row sort and the shuffle work through.
inline constexpr std::size_t kScratchSize = 501;

// A list that would outgrow its table. The game's own lists never come near their capacity, so
// reaching it means a damaged position; the operation refuses before writing anything.
class ListOverflow : public std::length_error {
  public:
    using std::length_error::length_error;
};

using List = std::span<CardId>;
using ConstList = std::span<const CardId>;

template <std::size_t W, std::size_t H>
using RowTable = std::array<std::array<CardId, W>, H>;

// The number of entries before the first end mark; a table without one counts as wholly used.
std::int16_t list_length(ConstList list);
// The same for a table of card names, whose end mark is the text "-1".
std::int16_t list_length(std::span<const std::string> names);

void add_to_list(List list, CardId value);
void remove_at(List list, int position);
void sort_list(List list);
void shuffle_list(List list, Random& random);

// Copies the row's entries and its end mark into t.
void copy_row_out(ConstList row, List t);
// Copies as many values from t as the row held before, end mark included.
void copy_row_in(List row, ConstList t);

template <std::size_t W, std::size_t H>
std::int16_t row_length(const RowTable<W, H>& table, int row) {
    return list_length(ConstList(table.at(static_cast<std::size_t>(row))));
}

template <std::size_t W, std::size_t H>
void add_to_row(RowTable<W, H>& table, int row, CardId value) {
    add_to_list(List(table.at(static_cast<std::size_t>(row))), value);
}

template <std::size_t W, std::size_t H>
void get_row(const RowTable<W, H>& table, int row, List t) {
    copy_row_out(ConstList(table.at(static_cast<std::size_t>(row))), t);
}

template <std::size_t W, std::size_t H>
void set_row(RowTable<W, H>& table, int row, ConstList t) {
    copy_row_in(List(table.at(static_cast<std::size_t>(row))), t);
}

template <std::size_t W, std::size_t H>
void remove_from_row(RowTable<W, H>& table, int row, int position) {
    std::array<CardId, kScratchSize> t{};
    get_row(table, row, t);
    remove_at(t, position);
    set_row(table, row, t);
}

template <std::size_t W, std::size_t H>
void sort_row(RowTable<W, H>& table, int row) {
    std::array<CardId, kScratchSize> t{};
    get_row(table, row, t);
    sort_list(t);
    set_row(table, row, t);
}

}  // namespace karvelon
