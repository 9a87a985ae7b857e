/*
 * Writes a 44-byte header and then the samples, scaled to 16-bit whole numbers.
 */
#include "tools/sounds/src/Wav.h"

#include <cmath>
#include <cstdint>

namespace quillon {

std::string EncodeWav(std::span<const float> samples, int rate) {
    constexpr int SampleBytes = 2;
    const std::int64_t size = SampleBytes * std::ssize(samples);
    std::string wav;
    const auto add = [&wav](std::int64_t number, int bytes) {
        // Lowest byte first, as WAV requires: 8000 is written as 40 1F in hexadecimal.
        for (int i = 0; i < bytes; ++i) wav += static_cast<char>(number >> 8 * i);
    };

    wav += "RIFF";
    // Counts what follows this field: 4 bytes of "WAVE", 24 of format, 8 of data header, and the
    // samples.
    add(36 + size, 4);
    wav += "WAVEfmt ";
    add(16, 4);
    add(1, 2);  // Whole numbers
    add(1, 2);  // Channels
    add(rate, 4);
    add(rate * SampleBytes, 4);
    add(SampleBytes, 2);
    add(8 * SampleBytes, 2);
    wav += "data";
    add(size, 4);
    for (const float sample : samples) add(std::lround(sample * INT16_MAX), SampleBytes);
    return wav;
}

}  // namespace quillon
