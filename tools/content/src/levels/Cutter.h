#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "tools/content/src/levels/CutLevel.h"

namespace quillon {

/// The pieces drawn in `rows`, which come from `file`: cells with the same letter are one piece, and "." is left to
/// the cutter. No rows give no pieces.
std::vector<CellSet> PiecesByHand(const CutLevel& level, const std::vector<std::string>& rows,
                                  const std::filesystem::path& file);

/// Cuts the cells that no piece covers yet. A higher difficulty, from 1 to 5, gives more and smaller pieces.
/// The level's id seeds the choice, so the same level is always cut the same way.
void CutRemainingCells(CutLevel& level, int difficulty);

}  // namespace quillon
