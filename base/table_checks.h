#pragma once
#include <cstddef>

namespace zeppik {

// Checks for the tables that hold a row for each member of a numbered set (the sounds, the
// power-up kinds, the families, the levels, the pilots). Each such table sizes itself from
// its rows, and a static_assert on one of these, whose message names the table, stops the
// build when a row is missing, doubled or out of place.

// Whether `rows` holds one row for each of the `count` members numbered from `first`, in
// their order: the key of row i is member first + i.
template <class Row, std::size_t N, class Key>
constexpr bool oneRowEachInOrder(const Row (&rows)[N], Key Row::*key, int first, int count) {
    if (N != std::size_t(count)) return false;
    for (std::size_t i = 0; i < N; ++i)
        if (int(rows[i].*key) != first + int(i)) return false;
    return true;
}

// Whether `order` names each of the `count` members numbered from `first` exactly once.
template <class T, std::size_t N>
constexpr bool eachOnce(const T (&order)[N], int first, int count) {
    if (N != std::size_t(count)) return false;
    for (int member = first; member < first + count; ++member) {
        int seen = 0;
        for (const T& named : order) seen += int(named) == member;
        if (seen != 1) return false;
    }
    return true;
}

}  // namespace zeppik
