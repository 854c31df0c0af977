#include "runtime/synth/bus_filter.h"

#include <algorithm>
#include <cmath>

#include "runtime/synth/svf.h"

namespace synth {
namespace {

// A filter's next state depends on its last, so a single filter cannot use the processor's
// vector lanes. Four copies run side by side instead, each on a quarter of the loop, the
// quarters interleaved so one vector step serves all four. Each copy first listens to the
// quarter second before its quarter, by when its start-up has died away.
constexpr int kLanes = 4;

struct Lanes {
    float ic1[kLanes] = {}, ic2[kLanes] = {};
};

template <bool Low, bool High>
void filterLanes(const SvfCoefs& lowC, const SvfCoefs& highC, std::vector<float>& loop, std::size_t warmup) {
    const std::size_t n = loop.size();
    const std::size_t lane = n / kLanes;
    Lanes lows, highs;

    // Warm every lane up on the sound before its quarter.
    for (int j = 0; j < kLanes; ++j) {
        std::size_t index = (j * lane + n - warmup % n) % n;
        float band, low;
        for (std::size_t k = 0; k < warmup; ++k) {
            float x = loop[index];
            if constexpr (Low) {
                svfStep(lowC, x, lows.ic1[j], lows.ic2[j], band, low);
                x = low;
            }
            if constexpr (High) svfStep(highC, x, highs.ic1[j], highs.ic2[j], band, low);
            if (++index == n) index = 0;
        }
    }

    // Woven a stretch at a time, so the woven copy stays in the fastest cache.
    constexpr std::size_t kStretch = 1024;
    float woven[kStretch * kLanes];
    for (std::size_t from = 0; from < lane; from += kStretch) {
        const std::size_t count = std::min(kStretch, lane - from);
        for (int j = 0; j < kLanes; ++j) {
            const float* src = loop.data() + j * lane + from;
            for (std::size_t i = 0; i < count; ++i) woven[kLanes * i + j] = src[i];
        }
        for (std::size_t i = 0; i < count; ++i) {
            float* x = woven + kLanes * i;
            for (int j = 0; j < kLanes; ++j) {
                float s = x[j], band, low;
                if constexpr (Low) {
                    svfStep(lowC, s, lows.ic1[j], lows.ic2[j], band, low);
                    s = low;
                }
                if constexpr (High) {
                    svfStep(highC, s, highs.ic1[j], highs.ic2[j], band, low);
                    s = svfHigh(highC, s, band, low);
                }
                x[j] = s;
            }
        }
        for (int j = 0; j < kLanes; ++j) {
            float* dst = loop.data() + j * lane + from;
            for (std::size_t i = 0; i < count; ++i) dst[i] = woven[kLanes * i + j];
        }
    }

    // The few samples past the last whole quarter continue the last lane.
    const int last = kLanes - 1;
    for (std::size_t i = kLanes * lane; i < n; ++i) {
        float s = loop[i], band, low;
        if constexpr (Low) {
            svfStep(lowC, s, lows.ic1[last], lows.ic2[last], band, low);
            s = low;
        }
        if constexpr (High) {
            svfStep(highC, s, highs.ic1[last], highs.ic2[last], band, low);
            s = svfHigh(highC, s, band, low);
        }
        loop[i] = s;
    }
}

}  // namespace

void filterBus(const Instrument& ins, std::vector<float>& bus, float rate) {
    const bool low = ins.lowpass < 22050;
    const bool high = ins.highpass > 0;
    if (bus.empty() || (!low && !high)) return;
    const SvfCoefs lowC = SvfCoefs::make(static_cast<float>(ins.lowpass), static_cast<float>(ins.resonance), rate);
    const SvfCoefs highC = SvfCoefs::make(static_cast<float>(ins.highpass), 0.0f, rate);
    const auto warmup = static_cast<std::size_t>(rate / 4);
    if (low && high) filterLanes<true, true>(lowC, highC, bus, warmup);
    else if (low) filterLanes<true, false>(lowC, highC, bus, warmup);
    else filterLanes<false, true>(lowC, highC, bus, warmup);
}

}  // namespace synth
