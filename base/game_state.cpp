#include "base/game_state.h"

#include <string>

namespace zeppik {

void GameState::list(rt::FieldList& out) const {
    auto put = [&out](std::string name, double v) { out.emplace_back(std::move(name), v); };
    put("GameType", GameType);
    put("Sound", Sound);
    put("Music", Music);
    put("ShipCount", ShipCount);
    put("Difficulty", Difficulty);
    put("Pickup", Pickup);
    put("OnePlayer", OnePlayer);
    put("TwoPlayer", TwoPlayer);
    put("Skirmish", Skirmish);
    put("Options", Options);
    put("CharacterSelect", CharacterSelect);
    put("LevelSelect", LevelSelect);
    put("Credits", Credits);
    put("GameOver", GameOver);
    for (int l = 1; l <= kLevels; ++l) put("Level" + std::to_string(l), Level[std::size_t(l)]);
    put("Player1Character", Player1Character);
    put("Player2Character", Player2Character);
    put("Player1Movement", Player1Movement);
    put("Player1Attack", Player1Attack);
    put("Player2Movement", Player2Movement);
    put("Player2Attack", Player2Attack);
    put("victory", victory);
    put("defeat", defeat);
    for (int side = 0; side < 2; ++side) {
        const std::string upper = side == 0 ? "Tri" : "Cir", lower = side == 0 ? "tri" : "cir";
        for (int slot = 1; slot <= kShipsPerSide; ++slot) {
            const ShipGlobals& s = ships[std::size_t(side)][std::size_t(slot - 1)];
            const std::string n = std::to_string(slot);
            put(upper + n + "DCannon", s.DCannon);
            put(upper + n + "Boost", s.Boost);
            put(upper + n + "Shrink", s.Shrink);
            put(upper + n + "Grow", s.Grow);
            put(upper + n + "RepulserTimer", s.RepulserTimer);
            put(lower + n + "select", s.select);
            put(lower + n + "moveto", s.moveto);
        }
    }
    put("rvspeed", rvspeed);
    put("rhspeed", rhspeed);
    put("rxscale", rxscale);
    put("ryscale", ryscale);
}

}  // namespace zeppik
