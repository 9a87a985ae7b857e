/*
 * Builds a complete WAV file in memory, header and zeroed samples, and wraps it as a clip.
 */
#pragma once

#include <string>

#include "engine/audio/AudioClip.h"

namespace quillon {

/// A WAV file of that much silence.
inline std::string SilentWav(Seconds length) {
    constexpr int Rate = 8000;
    const auto number = [](int value, int size) {
        std::string bytes;
        // Lowest byte first, as WAV requires: 8000 in four bytes is 40 1F 00 00 in hexadecimal.
        for (int i = 0; i < size; ++i) bytes += static_cast<char>(value >> 8 * i);
        return bytes;
    };
    // Two bytes a sample: one second gives 2 * 8000 = 16000.
    const int size = 2 * static_cast<int>(length.count() * Rate);
    const std::string mono16Bit =
        number(1, 2) + number(1, 2) + number(Rate, 4) + number(2 * Rate, 4) + number(2, 2) + number(16, 2);
    return "RIFF" + number(36 + size, 4) + "WAVEfmt " + number(16, 4) + mono16Bit + "data" + number(size, 4) +
           std::string(size, '\0');
}

inline AudioClipPtr SilentClip(std::string name, Seconds length) {
    return std::make_shared<AudioClip>(std::move(name), SilentWav(length));
}

}  // namespace quillon
