/*
 * The constructor finds the format and data chunks of a WAV file, checks them and keeps the raw
 * sample bytes. Sample turns those bytes into a float at each call, relying on the sizes that were
 * checked once.
 */
#include "engine/audio/AudioClip.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <stdexcept>

#include <fmt/format.h>

namespace quillon {
namespace {

// Goes from the last byte to the first, so the bytes 34 12 give 0x1234.
std::uint64_t LittleEndian(std::string_view bytes) {
    std::uint64_t value = 0;
    for (std::size_t i = bytes.size(); i-- > 0;) value = value << 8 | static_cast<unsigned char>(bytes[i]);
    return value;
}

/// Empty when the chunk is missing or cut short.
std::string_view FindChunk(std::string_view wav, std::string_view id) {
    // Chunks begin after the 12 bytes of "RIFF", size and "WAVE".
    for (std::size_t at = 12; at + 8 <= wav.size();) {
        const auto size = LittleEndian(wav.substr(at + 4, 4));
        // The loop's condition keeps this subtraction from wrapping below zero.
        if (size > wav.size() - at - 8) break;
        if (wav.substr(at, 4) == id) return wav.substr(at + 8, size);
        // Chunks are padded to an even length: one of 5 bytes takes 8 + 5 + 1 = 14.
        at += 8 + size + size % 2;
    }
    return {};
}

}  // namespace

AudioClip::AudioClip(std::string name, std::string_view wav)
    : name_(std::move(name)), samples_(FindChunk(wav, "data")) {
    constexpr std::uint64_t IntegerSamples = 1;
    constexpr std::uint64_t FloatSamples = 3;
    const auto require = [this](bool condition) {
        if (condition) return;
        throw std::runtime_error(fmt::format("The sound {} is not a whole, uncompressed WAV file", name_));
    };

    const auto format = FindChunk(wav, "fmt ");
    // The format's size is checked first: a file that holds such a chunk is long enough for the
    // substr at 8 not to throw.
    require(format.size() >= 16 && wav.starts_with("RIFF") && wav.substr(8, 4) == "WAVE");
    const auto encoding = LittleEndian(format.substr(0, 2));
    isFloat_ = encoding == FloatSamples;
    channels_ = static_cast<int>(LittleEndian(format.substr(2, 2)));
    sampleRate_ = static_cast<int>(LittleEndian(format.substr(4, 4)));
    bytesPerSample_ = static_cast<int>(LittleEndian(format.substr(14, 2)) / 8);
    require(isFloat_ ? bytesPerSample_ == 4 : encoding == IntegerSamples && bytesPerSample_ <= 4);
    require(channels_ > 0 && sampleRate_ > 0 && bytesPerSample_ > 0);
    // The division drops an incomplete last frame: 10 bytes of 16-bit stereo make 2 frames.
    frameCount_ = std::ssize(samples_) / (channels_ * bytesPerSample_);
    require(frameCount_ > 0);
}

float AudioClip::Sample(std::int64_t frame, int channel) const {
    const std::int64_t index = frame * channels_ + std::min(channel, channels_ - 1);
    const auto bytes = std::string_view(samples_).substr(index * bytesPerSample_, bytesPerSample_);
    // Moves the sample to the top of the 32 bits, so its sign bit lands in the same place at each
    // width: 16-bit 0x8000 becomes 0x80000000, which gives -1.
    auto bits = static_cast<std::uint32_t>(LittleEndian(bytes) << (32 - 8 * bytesPerSample_));
    if (isFloat_) {
        const auto value = std::bit_cast<float>(bits);
        return std::isnan(value) ? 0 : std::clamp(value, -1.0F, 1.0F);
    }
    // An unsigned 128 thus becomes 0, which is silence.
    if (bytesPerSample_ == 1) bits ^= 0x8000'0000U;  // Only samples of one byte are unsigned.
    return static_cast<float>(static_cast<std::int32_t>(bits)) / 0x1p31F;
}

}  // namespace quillon
