#pragma once

#include <vector>

namespace quillon {

/// Puts a sound into a small, soft room, which makes it longer.
void AddReverberation(std::vector<float>& samples, double amount, int rate);

}  // namespace quillon
