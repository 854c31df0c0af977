#include "flow/level_init.h"

#include <string>
#include <vector>

#include "base/game.h"
#include "base/kinds.h"

namespace zeppik {

namespace {
void destroyAll(rt::World& world, rt::KindId kind) {
    world.each(kind, [](rt::Instance& i) { i.destroy(); });
}
void destroyAll(rt::World& world, const std::string& kind) { destroyAll(world, rt::kindNamed(kind)); }

// Both sides' members of a per-ship family, Tri 1 to 5 then Cir 1 to 5.
void destroyFamily(rt::World& world, const std::string& suffix) {
    for (Side side : {Side::Tri, Side::Cir})
        for (int slot = 1; slot <= kShipsPerSide; ++slot) destroyAll(world, shipKind(side, slot, suffix));
}
}  // namespace

void LevelInit(Game& game) {
    GameState& g = game.state();
    rt::World& w = game.world();

    if (g.Player2Character == g.Player1Character) g.Player2Character = g.Player1Character == 9 ? 8 : 9;

    for (auto& side : g.ships)
        for (ShipGlobals& s : side) s.DCannon = s.Boost = s.Shrink = s.Grow = 0;

    destroyFamily(w, "Highlight");
    destroyFamily(w, "PressArea");
    destroyFamily(w, "");
    for (const char* k : {"obj_Meteor1", "obj_Meteor2", "obj_BackgroundMeteor", "obj_Planet", "obj_Phazes",
                          "obj_Explosion", "obj_Background", "obj_Timer"})
        destroyAll(w, k);
    destroyFamily(w, "MoveTo");
    destroyAll(w, "obj_TriShockwave");
    destroyAll(w, "obj_CirShockwave");
    destroyFamily(w, "DCannonRing");
    destroyFamily(w, "BoostEffect");
    destroyFamily(w, "Shield");
    destroyFamily(w, "Repulser");
    destroyFamily(w, "RepulserCollision");

    for (auto& side : g.ships)
        for (ShipGlobals& s : side) s.RepulserTimer = 0;

    for (const char* k : {"obj_DCannonText", "obj_ShieldText", "obj_BoostText", "obj_ShockwaveText",
                          "obj_InvincibilityText", "obj_ShrinkText", "obj_GrowText", "obj_Player1MovementRange",
                          "obj_Player2MovementRange", "obj_DCannonPU", "obj_BoostPU", "obj_ShieldPU", "obj_ShrinkPU",
                          "obj_GrowPU", "obj_ShockwavePU", "obj_InvincibilityPU"})
        destroyAll(w, k);

    g.Player1Attack = g.Player2Attack = 0;
    g.Player1Movement = g.Player2Movement = 1;
}

}  // namespace zeppik
