#pragma once
#include <algorithm>
#include <vector>

// The middle one of the figures: a run that the machine's other work happened to hold up says
// nothing about ours.
inline double median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    const std::size_t n = v.size();
    return n == 0 ? 0 : n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}
