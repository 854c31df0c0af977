// Each object's trace lists exactly the fields the rules give it, with the values the rules
// give them at its creation; an object the rules give no field traces none.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "base/kinds.h"
#include "battle/combat/caption.h"
#include "battle/combat/dcannon_ring.h"
#include "battle/combat/explosions.h"
#include "battle/combat/laser.h"
#include "battle/combat/powerup.h"
#include "battle/combat/repulser.h"
#include "battle/combat/shards.h"
#include "battle/combat/shield.h"
#include "battle/combat/shockwave.h"
#include "battle/damage/death_burst.h"
#include "battle/fleet/aim_marker.h"
#include "battle/fleet/cir_move_marker.h"
#include "battle/fleet/movement_range.h"
#include "battle/fleet/ping.h"
#include "battle/fleet/tri_move_marker.h"
#include "flow/init.h"
#include "tests/support/match.h"

using namespace testing_support;
using zeppik::Side;

namespace {
// Lets the instance write its trace and keeps the names in the order written, so the lists below
// fix the order of the fields too.
std::vector<std::string> fieldNames(const rt::Instance& i) {
    rt::FieldList out;
    i.traceFields(out);
    std::vector<std::string> names;
    for (const auto& [name, value] : out) names.push_back(name);
    return names;
}
}  // namespace

TEST(TracedFields, ShipsPhaseClockAndTitleScreen) {
    using V = std::vector<std::string>;
    GameHarness h;
    h.skipSplash();
    h.run();
    EXPECT_EQ(
        fieldNames(*h.first("obj_TitleScreen")),
        (V{"pressanykey",  "modeselect",   "selecttimer", "bgalpha",       "angle",        "brennixfade", "levelfade",
           "optionsfade",  "quote",        "quotetimer",  "quotealpha",    "quotey",       "planetlocx",  "planetlocy",
           "planetxscale", "planetyscale", "moony",       "moonxscale",    "moonyscale",   "creditsfade", "fadein",
           "fadeout",      "toggle",       "createdby",   "soundandmusic", "specialthanks"}));
    startBattle(h);
    EXPECT_EQ(fieldNames(*h.first("obj_Tri4")),
              (V{"moved", "attacked", "dead", "trispeed", "tilt", "subimage", "size", "powerdrop"}));
    EXPECT_EQ(fieldNames(*h.first("obj_Cir4")), (V{"moved", "attacked", "dead", "cirspeed", "tilt", "subimage", "size",
                                                   "powerdrop", "attacktimer", "movetimer", "targetx", "targety"}));
    EXPECT_EQ(fieldNames(*h.first("obj_Cir1")),
              (V{"moved", "attacked", "dead", "cirspeed", "tilt", "subimage", "size", "powerdrop", "attacktimer",
                 "movetimer", "targetx", "targety", "destroyed", "explosioncounter", "mshipadd"}));
    EXPECT_EQ(fieldNames(*h.first("obj_Timer")),
              (V{"timer", "victoryloc", "zeppikfade", "creditsfade", "fadein", "fadeout", "toggle", "createdby",
                 "soundandmusic", "specialthanks", "finalscore"}));
}

TEST(TracedFields, TheirStartValuesAtCreation) {
    GameHarness h;
    startBattle(h);
    rt::FieldList clock;
    h.first("obj_Timer")->traceFields(clock);
    // Read by position, which relies on the order checked in the test above: timer is entry 0 and
    // victoryloc entry 1.
    EXPECT_EQ(std::get<double>(clock[0].second), 9);    // timer
    EXPECT_EQ(std::get<double>(clock[1].second), 250);  // victoryloc
    // The other nine of the clock's eleven fields start at 0.
    for (std::size_t i = 2; i < clock.size(); ++i) EXPECT_EQ(std::get<double>(clock[i].second), 0) << clock[i].first;
}

// ---------------------------------------------------------------------------------------
// Every kind of the game, as a table: the fields the rules give it, in the trace's order,
// with the value each holds when the object has just been made the way the game makes it.

namespace {

// What a field holds at its object's creation, by the rules.
struct Start {
    std::string rule;  // for the failure message
    std::function<bool(const rt::FieldValue&)> holds;
};

bool number(const rt::FieldValue& v, double& out) {
    if (!std::holds_alternative<double>(v)) return false;
    out = std::get<double>(v);
    return true;
}

Start is(double expected) {
    std::ostringstream rule;
    rule << expected;
    return {rule.str(), [expected](const rt::FieldValue& v) {
                double d;
                return number(v, d) && std::abs(d - expected) < 1e-9;
            }};
}

// One of the listed values (a uniform pick).
Start oneOf(std::vector<double> values) {
    std::ostringstream rule;
    rule << "one of";
    for (double x : values) rule << ' ' << x;
    return {rule.str(), [values](const rt::FieldValue& v) {
                double d;
                if (!number(v, d)) return false;
                for (double x : values)
                    if (std::abs(d - x) < 1e-9) return true;
                return false;
            }};
}

// A whole number from lo to hi.
Start wholeIn(int lo, int hi) {
    return {"a whole number " + std::to_string(lo) + " to " + std::to_string(hi), [lo, hi](const rt::FieldValue& v) {
                double d;
                return number(v, d) && d == std::floor(d) && lo <= d && d <= hi;
            }};
}

// A real drawn from lo to hi.
Start within(double lo, double hi) {
    std::ostringstream rule;
    rule << "within " << lo << " and " << hi;
    return {rule.str(), [lo, hi](const rt::FieldValue& v) {
                double d;
                return number(v, d) && lo <= d && d <= hi;
            }};
}

// A number the rules leave to the game until it is first used (a ship's next move target).
Start someNumber() {
    return {"a number", [](const rt::FieldValue& v) { return std::holds_alternative<double>(v); }};
}

Start oneOfTexts(std::vector<std::string> texts) {
    std::string rule = "one of";
    for (const std::string& t : texts) rule += " " + t;
    return {rule, [texts](const rt::FieldValue& v) {
                if (!std::holds_alternative<std::string>(v)) return false;
                for (const std::string& t : texts)
                    if (std::get<std::string>(v) == t) return true;
                return false;
            }};
}

struct Expected {
    std::string name;
    Start start;
};

// Makes one object of the kind in a fresh game, as the game makes it, and hands back the
// object right after its creation.
using Kind = const zeppik::KindInfo&;
using Maker = std::function<rt::Instance&(GameHarness&, Kind)>;

struct Row {
    std::vector<std::string> kinds;
    std::string scene;  // how the object is made, for the failure message
    std::vector<Expected> fields;
    Maker make;
};

// ----- the kinds' names, as the rules spell them

std::vector<std::string> perShip(const std::string& stem, Side side, int from = 1, int to = 5) {
    std::vector<std::string> out;
    for (int n = from; n <= to; ++n)
        out.push_back(std::string("obj_") + zeppik::sideName(side) + std::to_string(n) + stem);
    return out;
}
std::vector<std::string> bothSides(const std::string& stem) {
    std::vector<std::string> out = perShip(stem, Side::Tri);
    for (const std::string& k : perShip(stem, Side::Cir)) out.push_back(k);
    return out;
}
std::vector<std::string> levelButtons() {
    std::vector<std::string> out;
    for (int n = 1; n <= 21; ++n) out.push_back("obj_Level" + std::to_string(n));
    return out;
}
// The power-ups and their captions in the kill path's drop order, 1 to 7.
const std::vector<std::string> kPowerUps = {"obj_DCannonPU", "obj_ShieldPU",    "obj_BoostPU",        "obj_ShrinkPU",
                                            "obj_GrowPU",    "obj_ShockwavePU", "obj_InvincibilityPU"};
const std::vector<std::string> kCaptions = {"obj_DCannonText",      "obj_ShieldText", "obj_BoostText",
                                            "obj_ShrinkText",       "obj_GrowText",   "obj_ShockwaveText",
                                            "obj_InvincibilityText"};

std::size_t indexIn(const std::vector<std::string>& names, const std::string& name) {
    for (std::size_t i = 0; i < names.size(); ++i)
        if (names[i] == name) return i;
    throw std::logic_error(name + " is not in the test's list");
}

// ----- the ways the game makes them

// The splash, placed in the first room before frame 1.
rt::Instance& atStart(GameHarness& h, Kind k) { return *h.first(k.id); }

// What the main room's start-up makes, before the title screen's first step.
rt::Instance& inMainRoom(GameHarness& h, Kind k) {
    h.skipSplash();
    return *h.first(k.id);
}

// The intro skipped, the title word faded in; then a finger goes down on the main-menu
// button at y (none: 0) and the frame runs. The title screen's step makes a screen's
// buttons in that frame, and they take no step of their own before the next.
Maker fromMainMenu(double buttonY) {
    return [buttonY](GameHarness& h, Kind k) -> rt::Instance& {
        h.skipSplash();
        h.tap(0, 640, 100);
        h.run();
        if (buttonY > 0) {
            h.run(45);
            h.hold(0, 600, buttonY);
            h.run();
        }
        return *h.first(k.id);
    };
}

// The level built between two frames, as its catalogue's build alarm builds it.
Maker built(int level, int shipCount = 5) {
    return [level, shipCount](GameHarness& h, Kind k) -> rt::Instance& {
        h.skipSplash();
        h.g().ShipCount = shipCount;
        buildNow(h, level);
        return *h.first(k.id);
    };
}

// The catalogue, made by the match start.
rt::Instance& atMatchStart(GameHarness& h, Kind k) {
    startMatch(h);
    return *h.first(k.id);
}

// Made by `make` in level 1 once it is built, turn-based, with the computer flying the Cir
// fleet.
Maker inBattle(Maker make) {
    return [make](GameHarness& h, Kind k) -> rt::Instance& {
        h.skipSplash();
        buildNow(h, 1);
        return make(h, k);
    };
}

zeppik::Ship& shipOf(GameHarness& h, Kind k) { return *ship(h, k.side, k.slot); }
Side sideOf(Kind k, const std::string& triName) { return k.name == triName ? Side::Tri : Side::Cir; }

// ----- the objects that battle objects make, made here as their makers make them

rt::Instance& firstAfterAFrame(GameHarness& h, Kind k) {  // the ships' turn highlights
    h.run();
    return *h.first(k.id);
}
rt::Instance& triMoveMarker(GameHarness& h, Kind k) {
    return h.world().create<zeppik::TriMoveMarker>(300, 300, k.slot);
}
rt::Instance& cirMoveMarker(GameHarness& h, Kind k) {
    return h.world().create<zeppik::CirMoveMarker>(800, 300, k.slot);
}
rt::Instance& movementRange(GameHarness& h, Kind k) {
    return h.world().create<zeppik::MovementRange>(50, 150, sideOf(k, "obj_Player1MovementRange"));
}
rt::Instance& aimMarker(GameHarness& h, Kind k) {
    return h.world().create<zeppik::AimMarker>(400, 300, sideOf(k, "obj_TriTarget"));
}
rt::Instance& ping(GameHarness& h, Kind) { return h.world().create<zeppik::Ping>(300, 300); }
rt::Instance& laser(GameHarness& h, Kind k) {
    static const std::vector<std::string> kLasers = {"obj_TriLazer", "obj_DTriLazer", "obj_CirLazer", "obj_DCirLazer",
                                                     "obj_AILazer",  "obj_AIDLazer",  "obj_RLazer",   "obj_DRLazer"};
    return h.world().create<zeppik::Laser>(600, 350, zeppik::LaserKind(indexIn(kLasers, k.name)));
}
rt::Instance& powerUp(GameHarness& h, Kind k) {
    return h.world().create<zeppik::PowerUp>(600, 350, int(indexIn(kPowerUps, k.name)) + 1);
}
rt::Instance& caption(GameHarness& h, Kind k) {
    return h.world().create<zeppik::Caption>(600, 350, zeppik::PowerUpKind(indexIn(kCaptions, k.name) + 1));
}
template <class Companion>
rt::Instance& companion(GameHarness& h, Kind k) {
    const zeppik::Ship& s = shipOf(h, k);
    return h.world().create<Companion>(s.x, s.y, k.side, k.slot);
}
// The repulser power-up's gift: the ring makes its field, then the giver sets the field's life.
rt::Instance& repulser(GameHarness& h, Kind k) {
    zeppik::giveRepulser(shipOf(h, k));
    return *h.first(k.id);
}
rt::Instance& shockwave(GameHarness& h, Kind k) {
    return h.world().create<zeppik::Shockwave>(600, 350, sideOf(k, "obj_TriShockwave"));
}
template <class Made>
rt::Instance& at600x350(GameHarness& h, Kind) {
    return h.world().create<Made>(600, 350);
}
rt::Instance& deathBurst(GameHarness& h, Kind k) {
    return h.world().create<zeppik::DeathBurst>(600, 350, sideOf(k, "obj_TriExplosion"));
}
rt::Instance& initAgain(GameHarness& h, Kind) {
    h.skipSplash();
    return h.world().create<zeppik::Init>(0, 0);
}

// ----- the table

const std::vector<Expected> kPageState = {
    {"creditsfade", is(0)}, {"fadein", is(0)},        {"fadeout", is(0)},       {"toggle", is(0)},
    {"createdby", is(0)},   {"soundandmusic", is(0)}, {"specialthanks", is(0)},
};

std::vector<Expected> operator+(std::vector<Expected> a, const std::vector<Expected>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

std::vector<Expected> shipFields(Side side, bool hidden = false) {
    const bool cir = side == Side::Cir;
    std::vector<Expected> f = {{"moved", is(0)},
                               {"attacked", is(0)},
                               {"dead", is(hidden ? 1 : 0)},
                               {cir ? "cirspeed" : "trispeed", is(0)},
                               {"tilt", is(0)},
                               {"subimage", wholeIn(0, 6)},
                               {"size", is(1)},
                               {"powerdrop", is(0)}};
    // The pools of "Normal", the default difficulty.
    if (cir)
        f = f + std::vector<Expected>{{"attacktimer", wholeIn(5, 9)},
                                      {"movetimer", wholeIn(5, 8)},
                                      {"targetx", someNumber()},
                                      {"targety", someNumber()}};
    return f;
}

const std::vector<Expected> kMothershipFields = {
    {"destroyed", is(0)}, {"explosioncounter", is(0)}, {"mshipadd", is(0)}};

std::vector<Row> rows() {
    const std::vector<Expected> none;
    const std::vector<double> largeSpins = {-0.4, -0.3, -0.2, -0.1, 0.1, 0.2, 0.3, 0.4};
    const std::vector<double> smallSpins = {-0.8, -0.7, -0.6, -0.5, -0.4, -0.3, -0.2, -0.1,
                                            0.1,  0.2,  0.3,  0.4,  0.5,  0.6,  0.7,  0.8};
    const Start anyTri = oneOfTexts({"obj_Tri1", "obj_Tri2", "obj_Tri3", "obj_Tri4", "obj_Tri5", "obj_Meteor2"});
    const std::vector<Expected> title = {
        {"pressanykey", is(1)},    {"modeselect", is(0)},       {"selecttimer", is(0)},     {"bgalpha", is(0)},
        {"angle", is(0)},          {"brennixfade", is(0)},      {"levelfade", is(0)},       {"optionsfade", is(0)},
        {"quote", wholeIn(0, 11)}, {"quotetimer", is(100)},     {"quotealpha", is(0)},      {"quotey", is(300)},
        {"planetlocx", is(600)},   {"planetlocy", is(1800)},    {"planetxscale", is(2)},    {"planetyscale", is(2)},
        {"moony", is(900)},        {"moonxscale", is(2 / 1.9)}, {"moonyscale", is(2 / 1.9)}};
    const std::vector<Expected> clock = {{"timer", is(9)}, {"victoryloc", is(250)}, {"zeppikfade", is(0)}};
    return {
        // The front end.
        {{"obj_Logo"}, "the splash", {{"fade", is(0)}}, atStart},
        {{"obj_Init"}, "made again in the main room", none, initAgain},
        {{"obj_TitleScreen"}, "made by the start-up", title + kPageState, inMainRoom},
        {{"obj_OnePlayer", "obj_TwoPlayer", "obj_Skirmish", "obj_Options", "obj_Credits"},
         "the main menu opened",
         {{"timer", is(10)}},
         fromMainMenu(0)},
        {{"obj_Back"}, "a press on Options", {{"timer", is(0)}}, fromMainMenu(620)},
        {levelButtons(), "a press on Skirmish", {{"timer", is(10)}}, fromMainMenu(560)},
        {{"obj_Music", "obj_Sound", "obj_GameType", "obj_ShipCount", "obj_Pickup", "obj_Difficulty"},
         "a press on Options",
         {{"timer", is(1)}},
         fromMainMenu(620)},
        {{"obj_Zeppik", "obj_Hamburger", "obj_Taco", "obj_Cheese", "obj_Cow", "obj_Fish", "obj_Penguin", "obj_Bee",
          "obj_Unicorn", "obj_Ghost", "obj_Mouse", "obj_Octopus"},
         "a press on Campaign",
         none,
         fromMainMenu(440)},
        // The match flow and the scenery.
        {{"obj_LevelSelect"}, "the match start", none, atMatchStart},
        {{"obj_Background", "obj_Planet", "obj_Moon"}, "level 1 built", none, built(1)},
        {{"obj_Phazes"}, "level 1 built", {{"toggle", is(0)}}, built(1)},
        {{"obj_Timer"}, "level 1 built", clock + kPageState + std::vector<Expected>{{"finalscore", is(0)}}, built(1)},
        {{"obj_BackgroundMeteor"}, "level 2 built", {{"rotate", oneOf({1, 2})}}, built(2)},
        {{"obj_Meteor1"},
         "level 3 built",
         {{"xspeed", is(-0.01)}, {"yspeed", oneOf({-0.01, 0.01})}, {"rotate", oneOf(largeSpins)}},
         built(3)},
        {{"obj_Meteor2"},
         "level 18 built",
         {{"xspeed", is(0)}, {"yspeed", is(0)}, {"rotate", oneOf(smallSpins)}},
         built(18)},
        // The fleets.
        {perShip("", Side::Tri), "level 1 built", shipFields(Side::Tri), built(1)},
        {perShip("", Side::Cir, 2), "level 1 built", shipFields(Side::Cir), built(1)},
        {{"obj_Cir1"}, "level 1 built", shipFields(Side::Cir) + kMothershipFields, built(1)},
        {{"obj_Tri1", "obj_Tri2", "obj_Tri4", "obj_Tri5"},
         "level 1 built with one ship a side",
         shipFields(Side::Tri, true),
         built(1, 1)},
        {{"obj_Cir1"},
         "level 1 built with one ship a side",
         shipFields(Side::Cir, true) + kMothershipFields,
         built(1, 1)},
        {perShip("", Side::Cir, 2), "level 21 built", shipFields(Side::Cir, true), built(21)},
        {bothSides("PressArea"), "level 1 built", none, built(1)},
        {bothSides("Highlight"), "the first frame of level 1", none, inBattle(firstAfterAFrame)},
        {perShip("MoveTo", Side::Tri), "an order placed", none, inBattle(triMoveMarker)},
        {perShip("MoveTo", Side::Cir),
         "the computer's order to (800, 300)",
         {{"timer", is(5)}, {"targetx", is(800)}, {"targety", is(300)}},
         inBattle(cirMoveMarker)},
        {{"obj_Player1MovementRange", "obj_Player2MovementRange"}, "a ship selected", none, inBattle(movementRange)},
        {{"obj_TriTarget", "obj_CirTarget"}, "a ship held", none, inBattle(aimMarker)},
        {{"obj_Ping"}, "an order placed", none, inBattle(ping)},
        // Weapons, power-ups and hazards.
        {{"obj_TriLazer", "obj_DTriLazer", "obj_CirLazer", "obj_DCirLazer"},
         "fired",
         {{"powerdrop", is(0)}},
         inBattle(laser)},
        {{"obj_AILazer", "obj_AIDLazer"},
         "fired by the computer",
         {{"powerdrop", is(0)}, {"target", anyTri}},
         inBattle(laser)},
        {{"obj_RLazer", "obj_DRLazer"},
         "turned back by a field",
         {{"powerdrop", is(0)}, {"timer", is(5)}},
         inBattle(laser)},
        {kPowerUps, "dropped", {{"timer", is(100)}}, inBattle(powerUp)},
        {kCaptions, "a power-up collected", {{"textalpha", is(1)}}, inBattle(caption)},
        {bothSides("Shield"),
         "a shield power-up collected",
         {{"shieldhealth", is(3)}},
         inBattle(companion<zeppik::Shield>)},
        {{"obj_Cir1Shield"}, "level 21 built on Normal", {{"shieldhealth", is(8)}}, built(21)},
        {bothSides("Repulser"), "a repulser power-up collected", none, inBattle(repulser)},
        {bothSides("RepulserCollision"),
         "a repulser power-up collected, turn-based",
         {{"timer", is(1210)}},
         inBattle(repulser)},
        {bothSides("DCannonRing"), "a ring pulse", none, inBattle(companion<zeppik::DCannonRing>)},
        {bothSides("BoostEffect"), "a boosted ship", {{"fadein", is(1)}}, inBattle(companion<zeppik::BoostGlow>)},
        {{"obj_TriShockwave", "obj_CirShockwave"}, "a shockwave collected", none, inBattle(shockwave)},
        {{"obj_ShieldFragment"},
         "a shield breaking",
         {{"rotate", within(-2, 2)}},
         inBattle(at600x350<zeppik::ShieldFragment>)},
        {{"obj_MSDebris"},
         "the mothership's shield breaking",
         {{"rotate", within(-2, 2)}},
         inBattle(at600x350<zeppik::MSDebris>)},
        // The explosions end inside their own creation; what they were still answers.
        {{"obj_Explosion"}, "a small meteor on a shield", none, inBattle(at600x350<zeppik::Explosion>)},
        {{"obj_MeteorExplosion"}, "a meteor breaking", none, inBattle(at600x350<zeppik::MeteorExplosion>)},
        {{"obj_MSExplosion"}, "a final blast", none, inBattle(at600x350<zeppik::MSExplosion>)},
        {{"obj_TriExplosion", "obj_CirExplosion"}, "a ship's death", none, inBattle(deathBurst)},
    };
}

// The names of a row's fields, in order.
std::vector<std::string> namesOf(const Row& row) {
    std::vector<std::string> names;
    for (const Expected& e : row.fields) names.push_back(e.name);
    return names;
}

std::string shown(const rt::FieldValue& v) {
    if (std::holds_alternative<std::string>(v)) return '"' + std::get<std::string>(v) + '"';
    std::ostringstream out;
    out << std::get<double>(v);
    return out.str();
}

// The fields an object traces, checked against its row: one failure line per difference.
void expectFields(const rt::Instance& i, const Row& row) {
    rt::FieldList traced;
    i.traceFields(traced);
    const std::vector<std::string> names = fieldNames(i);
    ASSERT_EQ(names, namesOf(row)) << i.kindName() << " (" << row.scene << ")";
    for (std::size_t n = 0; n < traced.size(); ++n)
        EXPECT_TRUE(row.fields[n].start.holds(traced[n].second))
            << i.kindName() << " (" << row.scene << "): " << names[n] << " should be " << row.fields[n].start.rule
            << ", is " << shown(traced[n].second);
}

}  // namespace

TEST(TracedFields, EveryKindTracesTheRulesFieldsWithTheirValuesAtCreation) {
    for (const Row& row : rows())
        for (const std::string& kind : row.kinds) {
            SCOPED_TRACE(kind + ", " + row.scene);
            GameHarness h;
            const zeppik::KindInfo& info = zeppik::kindInfo(zeppik::objectKind(kind));
            expectFields(row.make(h, info), row);
        }
}

TEST(TracedFields, TheTableHoldsEveryKindOfTheGameWithOneListOfFieldsEach) {
    std::map<std::string, std::vector<std::string>> fieldsOf;
    for (const Row& row : rows())
        for (const std::string& kind : row.kinds) {
            if (!fieldsOf.emplace(kind, namesOf(row)).second) {
                EXPECT_EQ(fieldsOf[kind], namesOf(row)) << kind << " in its rows";
            }
        }
    for (const zeppik::KindInfo& k : zeppik::kindTable())
        EXPECT_TRUE(fieldsOf.count(k.name)) << k.name << " has no row";
}

// A skirmish played by touch: in every frame every object traces its kind's fields by name.
TEST(TracedFields, EveryObjectOfAPlayedSkirmishTracesItsKindsFields) {
    std::map<std::string, std::vector<std::string>> fieldsOf;
    for (const Row& row : rows())
        for (const std::string& kind : row.kinds) fieldsOf.emplace(kind, namesOf(row));
    GameHarness h(3);
    std::set<std::string> met, wrong;
    auto check = [&](int frames) {
        for (int i = 0; i < frames; ++i) {
            h.run();
            for (const rt::Instance* object : h.world().instances()) {
                met.insert(object->kindName());
                if (fieldNames(*object) != fieldsOf[object->kindName()] && wrong.insert(object->kindName()).second)
                    ADD_FAILURE() << object->kindName() << " in frame " << h.frame() << " traces other fields";
            }
        }
    };
    auto tapAt = [&](double x, double y) {
        h.hold(0, x, y);
        check(1);
        h.release(0);
        check(1);
    };
    check(350);       // the splash
    tapAt(640, 100);  // the intro skipped
    check(45);        // the title word fades in
    tapAt(600, 560);  // Skirmish
    check(10);        // the level buttons arm
    tapAt(300, 460);  // level 5, among large meteors
    check(100);       // the level card
    for (int turn = 0; turn < 3; ++turn) {
        tapAt(50, 350);   // Tri 3 selected in the movement phase
        tapAt(180, 350);  // and sent forward
        check(540 - 4);   // the dial runs out
        h.hold(0, 180, 350);
        for (int k = 1; k <= 20; ++k) {  // a shot aimed across the field
            h.drag(0, 180 + 30 * k, 350);
            check(1);
        }
        h.release(0);
        check(540 - 20);
    }
    for (const char* kind : {"obj_TitleScreen", "obj_Skirmish", "obj_Level5", "obj_Tri3", "obj_Cir3", "obj_Timer",
                             "obj_Meteor1", "obj_BackgroundMeteor", "obj_TriLazer", "obj_AILazer"})
        EXPECT_TRUE(met.count(kind)) << "the skirmish never made " << kind;
}
