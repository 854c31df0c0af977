#pragma once
#include <initializer_list>

namespace zeppik {

// The dial values at which the computer fires and moves, by difficulty: the higher the
// value, the earlier in the phase.
inline std::initializer_list<int> attackPool(int difficulty) {
    static const std::initializer_list<int> easy{3, 4, 5, 6, 7, 8, 9}, normal{5, 6, 7, 8, 9}, hard{7, 8, 9};
    return difficulty == 1 ? easy : difficulty == 3 ? hard : normal;
}
inline std::initializer_list<int> movePool(int difficulty) {
    static const std::initializer_list<int> easy{4, 5, 6, 7, 8}, normal{5, 6, 7, 8}, hard{6, 7, 8};
    return difficulty == 1 ? easy : difficulty == 3 ? hard : normal;
}

}  // namespace zeppik
