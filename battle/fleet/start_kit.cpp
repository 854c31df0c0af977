#include "battle/fleet/start_kit.h"

#include <array>
#include <iterator>

#include "battle/combat/repulser.h"
#include "battle/combat/shield.h"
#include "battle/fleet/ship.h"

namespace zeppik {

namespace {

struct Kit {
    bool dcannon, boost, shrink, shield, repulser;
};

// By ship count: which Tri ships get a kit, and the kit. No kit starts the ring pulse, so a
// ship whose kit holds the double cannon shows no ring.
struct KitRow {
    std::array<bool, kShipsPerSide + 1> ships;  // by slot, 1 to 5
    Kit kit;
};

// clang-format off
constexpr KitRow kKits[] = {
    /* 1 ship  */ {{false, false, false, true, false, false}, {true, true, true, true, true}},
    /* 2 ships */ {{false, false, true, false, true, false},  {true, true, true, true, false}},
    /* 3 ships */ {{false, true, false, true, false, true},   {false, true, false, true, false}},
    /* 4 ships */ {{false, true, true, false, true, true},    {false, true, false, false, false}},
    /* 5 ships */ {{false, false, false, false, false, false}, {}},
};
// clang-format on
static_assert(std::size(kKits) == kShipsPerSide, "the start kits kKits need a row for each ship count, 1 to kShipsPerSide");

class StartKit final : public ShipRole {
public:
    void kept(Ship& ship) override {
        const GameState& g = ship.g();
        if (g.ShipCount < 1 || g.ShipCount > kShipsPerSide) return;
        const KitRow& row = kKits[std::size_t(g.ShipCount - 1)];
        if (!row.ships[std::size_t(ship.slot())]) return;
        ShipGlobals& flags = ship.globals();
        if (row.kit.dcannon) flags.DCannon = 1;
        if (row.kit.boost) flags.Boost = 1;
        if (row.kit.shrink) flags.Shrink = 1;
        if (row.kit.shield) ship.world().create<Shield>(ship.x, ship.y, ship.side(), ship.slot());
        if (row.kit.repulser) giveRepulser(ship);
    }
};

}  // namespace

std::unique_ptr<ShipRole> startKit() { return std::make_unique<StartKit>(); }

}  // namespace zeppik
