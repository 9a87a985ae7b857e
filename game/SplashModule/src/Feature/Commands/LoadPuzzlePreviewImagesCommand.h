#pragma once

#include <memory>
#include <span>

#include "game/GameCommon/src/Infrastructure/Commands/ICommand.h"
#include "game/ProjectItems/src/Infrastructure/Puzzles/PuzzleCollection.h"
#include "game/ProjectItems/src/Infrastructure/Puzzles/PuzzleLevel.h"

namespace quillon {

/// Loads every puzzle's pixel picture, which then stays with its puzzle. One that fails is left for the lobby to ask
/// for again.
class LoadPuzzlePreviewImagesCommand final : public ICommand {
public:
    /// How many load at once.
    static constexpr std::size_t MaxLoadingAssetsCount = 10;

    explicit LoadPuzzlePreviewImagesCommand(std::shared_ptr<PuzzleCollection> puzzleCollection)
        : puzzleCollection_(std::move(puzzleCollection)) {}

    Task<> ExecuteAsync(CancellationToken cancellationToken) override { return PreloadAssetsAsync(cancellationToken); }

private:
    using Puzzles = std::span<const std::shared_ptr<PuzzleLevel>>;

    Task<> PreloadAssetsAsync(CancellationToken token);
    static Task<> PreloadAssetPartAsync(Puzzles part);
    static void Log(Puzzles part);

    std::shared_ptr<PuzzleCollection> puzzleCollection_;
};

}  // namespace quillon
