/*
 * Preloads final pictures and unloads the oldest to make room. PreloadAsync takes ids from the
 * front of the queue until fewer than CacheSize remain, then starts LoadAsync, which appends the
 * new id once its picture has loaded. Loads still under way are therefore not counted.
 */
#include "game/GameCommon/src/Infrastructure/Levels/FinalImagePreloadManager.h"

#include <algorithm>

#include "game/ProjectItems/src/Infrastructure/Puzzles/PuzzleCollection.h"

namespace quillon {

void FinalImagePreloadManager::PreloadAsync(std::shared_ptr<PuzzleLevel> puzzleLevel) {
    if (!isPreloadAvailable) return;

    // Loads that overlap can leave more than a full queue.
    while (loadedData_.size() >= CacheSize) {
        std::string oldestId = std::move(loadedData_.front());
        loadedData_.pop_front();
        const auto oldest = puzzles_->GetItemById(oldestId);
        if (!oldest) {
            loadedData_.push_back(std::move(oldestId));
            return;
        }
        PuzzleLevel::UnloadResource(oldest->finalImageRes);
    }
    LoadAsync(std::move(puzzleLevel)).Detach();
}

// The id is queued only after the await, so a load that throws leaves no entry behind.
Task<> FinalImagePreloadManager::LoadAsync(std::shared_ptr<PuzzleLevel> puzzleLevel) {
    co_await puzzleLevel->GetFinalSpriteResource();
    loadedData_.push_back(puzzleLevel->id);
}

void FinalImagePreloadManager::Forget(const std::string& imageId) {
    if (std::ranges::find(loadedData_, imageId) == loadedData_.end()) return;
    std::erase_if(loadedData_, [&](const std::string& id) { return id.find(imageId) != std::string::npos; });
}

}  // namespace quillon
