#include "engine/audio/AudioClip.h"

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string_view>

#include <fmt/format.h>

namespace quillon {
namespace {

std::uint64_t LittleEndian(std::string_view bytes) {
    std::uint64_t value = 0;
    for (std::size_t i = bytes.size(); i-- > 0;) value = value << 8 | static_cast<unsigned char>(bytes[i]);
    return value;
}

/// Empty when the chunk is missing or cut short.
std::string_view FindChunk(std::string_view wav, std::string_view id) {
    for (std::size_t at = 12; at + 8 <= wav.size();) {
        const auto size = LittleEndian(wav.substr(at + 4, 4));
        if (size > wav.size() - at - 8) break;
        if (wav.substr(at, 4) == id) return wav.substr(at + 8, size);
        at += 8 + size + size % 2;
    }
    return {};
}

std::optional<Seconds> LengthOf(std::string_view wav) {
    constexpr std::uint64_t IntegerSamples = 1;
    constexpr std::uint64_t FloatSamples = 3;

    const auto format = FindChunk(wav, "fmt ");
    const auto samples = FindChunk(wav, "data");
    if (format.size() < 16 || !wav.starts_with("RIFF") || wav.substr(8, 4) != "WAVE") return std::nullopt;
    const auto encoding = LittleEndian(format.substr(0, 2));
    const auto bytesPerSecond = LittleEndian(format.substr(4, 4)) * LittleEndian(format.substr(12, 2));
    if (encoding != IntegerSamples && encoding != FloatSamples) return std::nullopt;
    if (samples.empty() || bytesPerSecond == 0) return std::nullopt;
    return Seconds(static_cast<double>(samples.size()) / bytesPerSecond);
}

}  // namespace

AudioClip::AudioClip(std::string name, std::string wav) : name_(std::move(name)), wav_(std::move(wav)) {
    const auto length = LengthOf(wav_);
    if (!length) throw std::runtime_error(fmt::format("The sound {} is not a whole, uncompressed WAV file", name_));
    length_ = *length;
}

}  // namespace quillon
