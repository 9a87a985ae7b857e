#pragma once

#include <filesystem>

#include "tools/content/src/levels/CutLevel.h"

namespace quillon {

/// Refuses, blaming `file`, a level of one flat colour, with two colours that are easily confused, or with more
/// pieces of a colour than the tray holds.
void CheckLevel(const CutLevel& level, const std::filesystem::path& file);

/// Refuses a level that lacks the pieces which the tutorial's steps count and point at.
void CheckTutorialLevel(const CutLevel& level, const std::filesystem::path& file);

}  // namespace quillon
