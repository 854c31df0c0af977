#pragma once
#include <cstdint>
#include <initializer_list>

namespace rt {

// A small seeded generator (xoshiro256**), the same on every machine. The gameplay one is
// drawn only by game rules; particles and sound variation use a separate one.
class Random {
public:
    explicit Random(std::uint64_t seed = 1) { reseed(seed); }
    void reseed(std::uint64_t seed);
    std::uint64_t next();
    // Uniform in [0, 1).
    double unit() { return double(next() >> 11) * 0x1.0p-53; }
    // Uniform real in [lo, hi).
    double real(double lo, double hi) { return lo + (hi - lo) * unit(); }
    // Uniform whole number in [lo, hi].
    int whole(int lo, int hi) { return lo + int(next() % std::uint64_t(hi - lo + 1)); }
    template <class T>
    T pick(std::initializer_list<T> values) {
        return *(values.begin() + whole(0, int(values.size()) - 1));
    }

private:
    std::uint64_t s_[4];
};

}  // namespace rt
