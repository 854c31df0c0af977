/*
 * A caller gathers the drawn values, describes their source with F, P or U, and hands both to
 * check, which reports mismatches as test failures labelled with what.
 */
#pragma once
// Checks that values drawn many times came from what the rules say they are drawn from.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

namespace testing_support::drawn {

// What the rules say a value is drawn from.
struct Expect {
    enum Kind { Fixed, Pick, Uniform } kind;
    // Fixed holds one value, Pick holds the choices, and Uniform holds the low end, then the high
    // end.
    std::vector<double> v;
};
inline Expect F(double x) { return {Expect::Fixed, {x}}; }
inline Expect P(std::vector<double> v) { return {Expect::Pick, std::move(v)}; }
inline Expect U(double lo, double hi) { return {Expect::Uniform, {lo, hi}}; }
inline const std::vector<double> kS6 = {-0.7, -0.6, -0.5, 0.5, 0.6, 0.7};
inline const std::vector<double> kS11 = {0.5, 0.6, 0.7, 0.8, 0.9, 1, 1.1, 1.2, 1.3, 1.4, 1.5};

inline void check(const std::vector<double>& seen, const Expect& e, const std::string& what) {
    // The values seen must not be empty, as the ends are dereferenced below.
    const auto [lo, hi] = std::minmax_element(seen.begin(), seen.end());
    switch (e.kind) {
        case Expect::Fixed:
            EXPECT_EQ(*lo, e.v[0]) << what;
            EXPECT_EQ(*hi, e.v[0]) << what;
            break;
        case Expect::Pick: {
            // Sets ignore order and repeats, so each choice must turn up at least once and nothing
            // else may, compared as exact doubles.
            std::set<double> got(seen.begin(), seen.end()), want(e.v.begin(), e.v.end());
            EXPECT_EQ(got, want) << what;
            break;
        }
        case Expect::Uniform: {
            const double span = e.v[1] - e.v[0];
            EXPECT_GE(*lo, e.v[0]) << what;
            EXPECT_LE(*hi, e.v[1]) << what;
            // Draws must also come near both ends: for U(10, 20) the lowest must be under 10.5 and
            // the highest over 19.5. A hundred even draws miss a given end about 0.6% of the time.
            EXPECT_LT(*lo, e.v[0] + 0.05 * span) << what;
            EXPECT_GT(*hi, e.v[1] - 0.05 * span) << what;
            break;
        }
    }
}

}  // namespace testing_support::drawn
