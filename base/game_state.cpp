/*
 * Finds the set level flag by scanning upward, and builds the trace listing and the group resets
 * as small callbacks handed to each().
 */
#include "base/game_state.h"

namespace zeppik {

int GameState::level() const {
    for (int l = 1; l <= kLevels; ++l)
        if (Level[std::size_t(l)] == 1) return l;
    return 0;
}

void GameState::list(rt::FieldList& out) const {
    each([&out](const std::string& name, Group, const auto& value) { out.emplace_back(name, double(value)); });
}

void GameState::clear(Group group) {
    each([group](const std::string&, Group g, auto& value) {
        if (g == group) value = 0;
    });
}

}  // namespace zeppik
