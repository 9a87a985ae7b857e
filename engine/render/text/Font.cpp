/*
 * Answers from maps, and asks the face only about a new character or pair.
 */
#include "engine/render/text/Font.h"

namespace quillon {

float Font::Advance(char32_t character) {
    const auto [entry, isNew] = advances_.try_emplace(character);
    if (isNew) entry->second = face_->Advance(character);
    return entry->second;
}

float Font::Kerning(char32_t left, char32_t right) {
    // The left character fills the upper 32 bits, so a pair and its reverse get different keys.
    const auto [entry, isNew] = kernings_.try_emplace(std::uint64_t{left} << 32 | right);
    if (isNew) entry->second = face_->Kerning(left, right);
    return entry->second;
}

}  // namespace quillon
