#include "flow/meteor_streams.h"

#include <map>

namespace zeppik {

namespace {

constexpr Spawn kLarge = Spawn::LargeMeteor, kSmall = Spawn::SmallMeteor, kBack = Spawn::BackgroundMeteor;

Scatter one(Spawn s, Draw x, Draw y) { return {s, 1, std::move(x), std::move(y)}; }
Scatter two(Spawn s, Draw x, Draw y) { return {s, 2, std::move(x), std::move(y)}; }

// clang-format off
// The alarm-11 stream: mostly dust, and the large meteors of levels 2 and 6.
const std::map<int, Wave> kAlarm11 = {
    {2,  {{one(kLarge, 1240, uniform(170, 560)), two(kBack, 1300, uniform(0, 720))}, uniform(50, 200)}},
    {4,  {{one(kBack, 600, -100)}, uniform(800, 1500)}},
    // Its large meteor moves itself to one side edge and crosses the field.
    {6,  {{one(kLarge, 1260, uniform(200, 520)), two(kBack, 1300, uniform(0, 720)), two(kBack, -20, uniform(0, 720))},
          uniform(100, 200)}},
    {7,  {{one(kBack, -100, uniform(220, 260))}, uniform(1000, 2000)}},
    {10, {{two(kBack, uniform(0, 1300), -100)}, uniform(50, 200)}},
    {15, {{two(kBack, uniform(0, 1300), -100)}, uniform(50, 200)}},
    {20, {{one(kBack, -100, uniform(0, 700)), one(kBack, 1300, uniform(0, 700)), one(kBack, uniform(0, 1200), -100),
           one(kBack, uniform(0, 1200), 800)},
          uniform(100, 300)}},
};

// The alarm-0 stream: large meteors entering the field.
const std::map<int, Wave> kAlarm0 = {
    {4,  {{one(kLarge, uniform(500, 700), 750)}, uniform(400, 700)}},
    {7,  {{one(kLarge, 1260, uniform(200, 500))}, uniform(50, 200)}},
    {8,  {{one(kLarge, -100, uniform(0, 700)), one(kLarge, 1300, uniform(0, 700)), one(kLarge, uniform(0, 1200), -100),
           one(kLarge, uniform(0, 1200), 750)},
          uniform(100, 300)}},
    // Each wave also brings a small meteor in at the top edge (where a small meteor still
    // stands), which drifts down into the field.
    {10, {{one(kLarge, uniform(0, 1200), -100), one(kSmall, uniform(0, 1200), -10)}, uniform(10, 300)}},
    {12, {{two(kLarge, uniform(0, 1200), uniform(-200, -100))}, uniform(200, 2000)}},
    {15, {{one(kLarge, uniform(100, 1200), -150)}, uniform(500, 2000)}},
};
// clang-format on

}  // namespace

const Wave* streamWave(Stream stream, int level) {
    const std::map<int, Wave>& table = stream == Stream::Alarm0 ? kAlarm0 : kAlarm11;
    auto it = table.find(level);
    return it == table.end() ? nullptr : &it->second;
}

}  // namespace zeppik
