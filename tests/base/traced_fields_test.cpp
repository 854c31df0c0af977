// Each object's trace lists exactly the fields the rules give it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/match.h"

using namespace testing_support;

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
    // The title screen is read before startBattle takes the game on. The result of first() is used
    // unchecked, so the object has to be in the world by then.
    h.run();
    EXPECT_EQ(fieldNames(*h.first("obj_TitleScreen")),
              (V{"pressanykey", "modeselect", "selecttimer", "bgalpha", "angle", "brennixfade", "levelfade",
                 "optionsfade", "quote", "quotetimer", "quotealpha", "quotey", "planetlocx", "planetlocy",
                 "planetxscale", "planetyscale", "moony", "moonxscale", "moonyscale", "creditsfade", "fadein",
                 "fadeout", "toggle", "createdby", "soundandmusic", "specialthanks"}));
    startBattle(h);
    EXPECT_EQ(fieldNames(*h.first("obj_Tri4")), (V{"moved", "attacked", "dead", "trispeed", "tilt", "subimage",
                                                    "size", "powerdrop"}));
    // Cir4 has the eight fields of a Tri ship, with cirspeed in place of trispeed, and then four
    // more, from attacktimer to targety.
    EXPECT_EQ(fieldNames(*h.first("obj_Cir4")),
              (V{"moved", "attacked", "dead", "cirspeed", "tilt", "subimage", "size", "powerdrop", "attacktimer",
                 "movetimer", "targetx", "targety"}));
    // Cir1 goes on with three more fields after those twelve, which is why it is tested apart from
    // Cir4.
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
