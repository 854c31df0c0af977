/*
 * Builds a WAV file in one pass, header first, with both size fields worked out from the sample
 * count beforehand so nothing has to be patched afterwards.
 */
#include "tools/wav_file.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <stdexcept>

#include "tests/synth/loudness_meter.h"

namespace sound_levels {

void writeWav(const std::string& path, const std::vector<float>& s) {
    std::ofstream out(path, std::ios::binary);
    if (!out) throw std::runtime_error("cannot write " + path);
    // Writes the low byte first, as WAV requires on any host: put(16, 4) gives 10 00 00 00 in hex.
    auto put = [&](std::uint32_t v, int bytes) {
        for (int i = 0; i < bytes; ++i) out.put(char((v >> (8 * i)) & 0xFF));
    };
    const auto rate = static_cast<std::uint32_t>(loudness::kRate);
    const auto data = static_cast<std::uint32_t>(2 * s.size());
    out << "RIFF";
    // The 36 is the header left after this field: 8 + 4 + 16 + 8 bytes.
    put(36 + data, 4);
    out << "WAVEfmt ";
    put(16, 4), put(1, 2), put(1, 2), put(rate, 4), put(2 * rate, 4), put(2, 2), put(16, 2);
    out << "data";
    put(data, 4);
    // Clamping comes before scaling so that loud samples flatten at ±32767 instead of wrapping
    // round.
    for (const float v : s) put(std::uint16_t(std::int16_t(std::lround(std::clamp(v, -1.0f, 1.0f) * 32767))), 2);
    if (!out) throw std::runtime_error("cannot write " + path);
}

}  // namespace sound_levels
