#include "frontend/pilot_draw.h"

#include <iterator>

#include "base/pilots.h"
#include "base/table_checks.h"

namespace zeppik {

namespace {
// By the number drawn, from 1: every pilot but the first, Zeppik, once.
constexpr int kByDraw[] = {9, 13, 14, 12, 10, 11, 15, 16, 17, 18, 19};
static_assert(eachOnce(kByDraw, kFirstPilot + 1, kPilots - 1),
              "the pilot draw kByDraw needs every pilot but the first once");
}  // namespace

int pilotDraw(rt::Random& random) { return kByDraw[random.whole(1, int(std::size(kByDraw))) - 1]; }

}  // namespace zeppik
