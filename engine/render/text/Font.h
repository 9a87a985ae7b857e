/*
 * Wraps a font face with stores for its metrics, advances and kernings; other questions go to
 * `Face` directly.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <unordered_map>

#include "engine/render/text/IFontFace.h"

namespace quillon {

/// A face that is asked for each distance only once.
class Font {
public:
    // Metrics come from `face_`, not from the moved `face`, so `face_` must stay declared before
    // `metrics_`.
    explicit Font(std::unique_ptr<IFontFace> face) : face_(std::move(face)), metrics_(face_->Metrics()) {}

    IFontFace& Face() const { return *face_; }
    const FontMetrics& Metrics() const { return metrics_; }

    float Advance(char32_t character);
    float Kerning(char32_t left, char32_t right);

private:
    std::unique_ptr<IFontFace> face_;
    FontMetrics metrics_;
    std::unordered_map<char32_t, float> advances_;
    std::unordered_map<std::uint64_t, float> kernings_;
};

}  // namespace quillon
