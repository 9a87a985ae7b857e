#pragma once

#include <vector>

#include "tools/sounds/src/Recipe.h"

namespace quillon {

/// One channel at the recipe's rate. Throws `std::invalid_argument` with the reason for a recipe that cannot be
/// played, or would be silent or clip.
std::vector<float> Synthesise(const Recipe& recipe, const Instruments& instruments);

}  // namespace quillon
