/*
 * Loads the pixel pictures in groups, waits for a whole group before the next begins, and logs how
 * each picture fared. A failed load becomes a false result, so it ends neither its group nor the
 * rest.
 */
#include "game/SplashModule/src/Feature/Commands/LoadPuzzlePreviewImagesCommand.h"

#include <algorithm>

#include "engine/core/Log.h"

namespace quillon {
namespace {

/// Whether the picture came. Never fails.
Task<bool> TryLoadAsync(std::shared_ptr<PuzzleLevel> puzzle) {
    try {
        co_return (co_await puzzle->GetPixelatedSpriteResource()).has_value();
    } catch (...) {
        log::Exception();
    }
    co_return false;
}

}  // namespace

Task<> LoadPuzzlePreviewImagesCommand::PreloadAssetsAsync(CancellationToken token) {
    // A copy, since the spans below point into it across waits in which the collection may change.
    const auto puzzles = puzzleCollection_->Items;
    // With 23 puzzles the groups are 10, 10 and 3. Cancelling takes effect between groups.
    for (Puzzles rest = puzzles; !rest.empty() && !token.IsCancelled();) {
        const Puzzles part = rest.first(std::min(rest.size(), MaxLoadingAssetsCount));
        Log(part);
        co_await PreloadAssetPartAsync(part);
        rest = rest.subspan(part.size());
    }
}

Task<> LoadPuzzlePreviewImagesCommand::PreloadAssetPartAsync(Puzzles part) {
    std::vector<Task<bool>> loads;
    // Starts the whole group before the first wait, so its loads run side by side.
    std::ranges::transform(part, std::back_inserter(loads), TryLoadAsync);
    for (std::size_t i = 0; i < part.size(); ++i) {
        if (co_await loads[i]) {
            log::Info("[Preload sprites] # picture loaded: {}", part[i]->pixelImageRes.key);
        } else {
            log::Warning("[Preload sprites] # picture not loaded: {}", part[i]->pixelImageRes.key);
        }
    }
}

void LoadPuzzlePreviewImagesCommand::Log(Puzzles part) {
    log::Info("[Preload sprites] start loading {} assets: ", part.size());
    for (const auto& puzzle : part) log::Info("[Preload sprites] reference: {}", puzzle->pixelImageRes.key);
}

}  // namespace quillon
