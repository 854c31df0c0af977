// Numbers in the trace: whole ones as integers, the rest in their shortest exact form.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "runtime/headless/json.h"

TEST(TraceNumbers, WholeNumbersAsIntegersAndTheRestShortest) {
    const double inf = std::numeric_limits<double>::infinity();
    const std::pair<double, const char*> cases[] = {
        {0, "0"},
        {-0.0, "0"},
        {1, "1"},
        {100000, "100000"},
        {1e6, "1000000"},
        {-250, "-250"},
        {-1e6, "-1000000"},
        {9007199254740991, "9007199254740991"},  // 2^53 - 1, the largest below 2^53
        {-9007199254740991, "-9007199254740991"},
        // From 2^53 on the shortest form that reads back the same.
        {9007199254740992, "9007199254740992"},
        {1e16, "1e+16"},
        {-1e20, "-1e+20"},
        {0.1, "0.1"},
        {0.6, "0.6"},
        {-12.5, "-12.5"},
        {100000.5, "100000.5"},
        {1e-7, "1e-07"},
        {std::nan(""), "null"},
        {inf, "null"},
        {-inf, "null"},
    };
    for (auto [value, text] : cases) {
        std::string out = "[";
        rt::headless::appendNumber(out, value);
        EXPECT_EQ(out, std::string("[") + text) << "value " << value;
    }
}
