#pragma once

namespace quillon {

/// Both are positive factors. Where one is the other's inverse, the tempo changes and the key stays.
struct Pitch {
    /// Faster and higher together, as on a tape.
    float speed = 1;
    /// Higher at the same tempo.
    float tone = 1;

    bool operator==(const Pitch&) const = default;
};

}  // namespace quillon
